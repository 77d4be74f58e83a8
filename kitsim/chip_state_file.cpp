#include "chip_state_file.h"

#include "chip_state_json.h"

#include "files/file_names.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kitsim {

namespace {

// How long the first state, or the one being written at the end, may wait for a reader to take it.
constexpr int finalWaitMs = 1000;
// Set as the error when a write waited in vain.
constexpr int waitedInVain = ETIMEDOUT;

// True when the name holds something that is written into rather than replaced.
bool WrittenInPlace(const QByteArray& name)
{
    struct stat status {};
    return ::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

// Writes the bytes into the FIFO or device under the name without ever blocking in a write:
// while it takes nothing, waits for it as long as wake cannot be read, and then (or at once, when
// wake is -1) for finalWaitMs more. 0 when written, else the error number.
int WriteInPlace(const QByteArray& name, const QByteArray& bytes, int wake)
{
    const int descriptor = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return errno;
    int error = 0;
    for (qsizetype done = 0; done < bytes.size() && !error;) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (written > 0) {
            done += written;
            continue;
        }
        if (written < 0 && errno != EAGAIN && errno != EINTR) {
            error = errno;
            continue;
        }
        pollfd waits[2] = {{descriptor, POLLOUT, 0}, {wake, POLLIN, 0}};
        const int ready = ::poll(waits, wake < 0 ? 1 : 2, wake < 0 ? finalWaitMs : -1);
        if (ready == 0)
            error = waitedInVain;
        else if (ready > 0 && wake >= 0 && (waits[1].revents & POLLIN))
            wake = -1;
    }
    ::close(descriptor);
    return error;
}

QString ErrorText(int error)
{
    switch (error) {
    case ENXIO:
        return QStringLiteral("nobody reads it");
    case waitedInVain:
        return QStringLiteral("its reader takes nothing");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

}  // namespace

std::optional<QString> WriteFirstChipState(const QString& path, const ChipState& state)
{
    const QByteArray name = kit::NameBytes(path);
    if (WrittenInPlace(name)) {
        const int error = WriteInPlace(name, ChipStateJson(state), -1);
        return error ? std::optional(ErrorText(error)) : std::nullopt;
    }
    const kit::SaveResult saved = WriteChipState(path, state);
    return saved ? std::nullopt : std::optional(saved.reason);
}

ChipStateFile::ChipStateFile(QString statePath)
    : path(std::move(statePath)), report(QStringLiteral("the state"), path)
{
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0) {
        wakeRead = wake[0];
        wakeWrite = wake[1];
    }
    worker = std::thread(&ChipStateFile::run, this);
}

ChipStateFile::~ChipStateFile()
{
    states.end();
    const char wake = 1;
    [[maybe_unused]] const ssize_t n = ::write(wakeWrite, &wake, 1);
    worker.join();
    for (const int fd : {wakeRead, wakeWrite}) {
        if (fd >= 0)
            ::close(fd);
    }
}

void ChipStateFile::show(const ChipState& state)
{
    const QByteArray name = kit::NameBytes(path);
    if (!WrittenInPlace(name)) {
        const kit::SaveResult saved = WriteChipState(path, state);
        report.take(saved ? std::nullopt : std::optional(saved.reason));
        return;
    }
    states.put(state);
}

void ChipStateFile::run()
{
    // A reader that went away makes a write fail, not the process end.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    const QByteArray name = kit::NameBytes(path);
    while (const auto state = states.next()) {
        const int error = WriteInPlace(name, ChipStateJson(*state), wakeRead);
        report.take(error ? std::optional(ErrorText(error)) : std::nullopt);
        // Only a write that went on past the end waits in vain: nothing more goes out.
        if (error == waitedInVain)
            return;
    }
}

}  // namespace kitsim

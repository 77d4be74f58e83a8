/*
 * Writes bytes into a FIFO or device without blocking in open or write; the waiting is done in
 * poll. An InPlaceOutput owns a pipe whose read end is polled beside the output, so that end,
 * called from another thread, can wake a waiting write and limit how long it goes on. The one-off
 * write has no such pipe and is limited from the start.
 */
#include "kitsim/in_place_output.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <QCoreApplication>

namespace kitsim {

namespace {

// How long a write may wait for a reader that takes nothing once the output is ended.
constexpr int finalWaitMs = 1000;

// The write itself; `ended` is a descriptor that becomes readable once the output is ended, or -1
// when the wait is bounded from the start.
int writeInPlace(const QByteArray& name, const QByteArray& bytes, int ended)
{
    // With O_NONBLOCK, opening a FIFO that has no reader fails with ENXIO instead of waiting.
    // O_NOCTTY keeps a terminal from becoming the process's controlling one.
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
        // A full output or an interrupted call is no failure: the loop goes on to poll and then
        // tries the rest.
        if (written < 0 && errno != EAGAIN && errno != EINTR) {
            error = errno;
            continue;
        }
        pollfd waits[2] = {{descriptor, POLLOUT, 0}, {ended, POLLIN, 0}};
        // Waits without limit while the end can still be signalled, else finalWaitMs. The limit
        // applies to each wait, so a slow reader that keeps taking bytes may need longer in all.
        const int ready = ::poll(waits, ended < 0 ? 1 : 2, ended < 0 ? finalWaitMs : -1);
        if (ready == 0)
            error = WaitedInVain;
        else if (ready > 0 && ended >= 0 && (waits[1].revents & POLLIN))
            ended = -1;
    }
    ::close(descriptor);
    return error;
}

}  // namespace

bool writtenInPlace(const QByteArray& name)
{
    // stat follows symbolic links, so a link to a FIFO counts as one. A name that does not exist
    // gives false.
    struct stat status {};
    return ::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

InPlaceOutput::InPlaceOutput()
{
    int ends[2];
    // When no pipe can be made, endRead stays -1 and each write has the bounded wait from the
    // start.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
        endRead = ends[0];
        endWrite = ends[1];
    }
}

InPlaceOutput::~InPlaceOutput()
{
    for (const int fd : {endRead, endWrite}) {
        if (fd >= 0)
            ::close(fd);
    }
}

int InPlaceOutput::write(const QByteArray& name, const QByteArray& bytes) const
{
    return writeInPlace(name, bytes, endRead);
}

void InPlaceOutput::end()
{
    const char byte = 1;
    // Nobody reads this byte, so one call reaches all writes, those under way and those still to
    // come.
    [[maybe_unused]] const ssize_t n = ::write(endWrite, &byte, 1);
}

int writeInPlaceOnce(const QByteArray& name, const QByteArray& bytes)
{
    return writeInPlace(name, bytes, -1);
}

void blockPipeSignalOnThisThread()
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // The mask belongs to the calling thread alone; a write to a FIFO whose reader has gone then
    // returns EPIPE.
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
}

QString inPlaceErrorText(int error)
{
    switch (error) {
    case ENXIO:
        return QCoreApplication::translate("kitsim::Main", "nobody reads it");
    case WaitedInVain:
        return QCoreApplication::translate("kitsim::Main", "its reader takes nothing");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

std::optional<QString> inPlaceProblem(int error)
{
    return error ? std::optional(inPlaceErrorText(error)) : std::nullopt;
}

}  // namespace kitsim

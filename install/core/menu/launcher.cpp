#include "install/core/menu/launcher.h"

#include "install/core/manifest/file_names.h"

#include "ui/dialogs.h"

#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <QCoreApplication>

namespace install {

namespace {

enum class Waiting { Detached, UntilEnd };

QString programPath(const QString& program)
{
    if (program.contains('/'))
        return program;
    return QStandardPaths::findExecutable(program);
}

// Reads the errno that a failed exec wrote into the pipe; 0 when the pipe closed on a
// successful exec.
int execError(int readEnd)
{
    int error = 0;
    ssize_t count;
    do {
        // The read blocks until exec has succeeded or failed, and a signal that interrupts it only
        // leads to another try.
        count = read(readEnd, &error, sizeof error);
    } while (count < 0 && errno == EINTR);
    close(readEnd);
    return count == static_cast<ssize_t>(sizeof error) ? error : 0;
}

void waitFor(pid_t pid)
{
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// Runs in the forked process and must not return into the caller's code. _exit skips exit handlers
// and stdio flushing, which belong to the parent.
[[noreturn]] void execOrReport(const char* path, char* const* argv, int writeEnd)
{
    execv(path, argv);
    // Saved at once, since write() may change errno.
    const int error = errno;
    (void)!write(writeEnd, &error, sizeof error);
    _exit(127);
}

StartResult start(const CommandLine& command, Waiting waiting)
{
    const QString path = programPath(command.program);
    // findExecutable gives an empty path for an unknown name, which is reported as a missing file
    // before anything is forked.
    if (path.isEmpty() || command.program.isEmpty())
        return {false, ENOENT};
    // All strings and the argument array are built before the fork: in a process with several
    // threads, the child may not rely on allocating memory.
    const QByteArray file = fileNameBytes(path);
    std::vector<QByteArray> words{fileNameBytes(command.program)};
    for (const QString& argument : command.arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    // The pointers refer to the buffers inside words, so words must not change from here until
    // exec.
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int fds[2];
    // Without O_CLOEXEC the started program would keep the write end open and the parent would
    // wait for its end.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return {false, errno};
    const pid_t child = fork();
    if (child == 0) {
        if (waiting == Waiting::UntilEnd)
            execOrReport(file.constData(), argv.data(), fds[1]);
        // The child forks once more and exits, so the program loses its parent here and leaves no
        // zombie to be collected later.
        const pid_t grandchild = fork();
        if (grandchild == 0)
            execOrReport(file.constData(), argv.data(), fds[1]);
        if (grandchild < 0) {
            const int error = errno;
            (void)!write(fds[1], &error, sizeof error);
        }
        _exit(0);
    }
    const int forkError = errno;
    // The parent must drop its own write end before reading, or it would never see the pipe close.
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return {false, forkError};
    }
    // The short-lived child is collected right away. In the other mode the exec result is read
    // first, and the wait then lasts as long as the program runs.
    if (waiting == Waiting::Detached)
        waitFor(child);
    const int error = execError(fds[0]);
    if (waiting == Waiting::UntilEnd)
        waitFor(child);
    // Tells only whether exec worked; the program's own exit status is not kept.
    return {error == 0, error};
}

}  // namespace

StartResult startProgram(const CommandLine& command)
{
    return start(command, Waiting::Detached);
}

StartResult runProgram(const CommandLine& command)
{
    return start(command, Waiting::UntilEnd);
}

bool launchWithFallback(const QString& command, const QString& caption)
{
    const CommandLine direct = splitCommandLine(command);
    StartResult result = startProgram(direct);
    if (result.started)
        return true;
    QString lastCommand = command;
    if (result.error != ENOENT) {
        const QStringList document = QStringList{direct.program} + direct.arguments;
        lastCommand = QStringLiteral("xdg-open ") + command;
        result = startProgram({QStringLiteral("xdg-open"), document});
        if (result.started)
            return true;
        lastCommand = QStringLiteral("gio open ") + command;
        result = startProgram({QStringLiteral("gio"), QStringList{QStringLiteral("open")} + document});
        if (result.started)
            return true;
    }
    ui::showMessage(
        ui::MessageType::Plain, caption,
        QCoreApplication::translate("install::Menu", "%1\nError %2: %3")
            .arg(lastCommand, QString::number(result.error), QString::fromLocal8Bit(std::strerror(result.error))));
    return false;
}

}  // namespace install

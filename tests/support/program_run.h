#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <vector>

// What one run of a program did, as its bytes; exitCode -1 when it did not end normally in time.
struct ByteProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The same, as text.
struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// What a run is given besides its arguments: its environment, its working folder (the test's own
// when empty), its standard input (closed after these bytes), the time after which it is killed,
// and a limit on the size of the files it writes (as a full disk would stop it), with the signal
// of a write past it as the system sets it.
struct ProgramInput {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString workingFolder;
    QByteArray standardInput;
    int limitMs = 30000;
    std::optional<rlim_t> fileSizeLimit;
};

// Runs the program to its end, with arguments given as bytes (names that are not UTF-8 reach it
// unchanged).
inline ByteProgramRun runProgramWithBytes(const QByteArray& program, const QByteArrayList& arguments,
                                          const ProgramInput& input = {})
{
    std::vector<QByteArray> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> variables;
    for (const QString& variable : input.environment.toStringList())
        variables.push_back(variable.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    const QByteArray folder = QFile::encodeName(input.workingFolder);

    int in[2];
    int out[2];
    int err[2];
    ByteProgramRun run;
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        if (input.fileSizeLimit) {
            // As a shell's ulimit leaves it: a program that does not ignore the signal itself
            // is ended by a write past the limit.
            ::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{*input.fileSizeLimit, *input.fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (!folder.isEmpty() && ::chdir(folder.constData()) != 0)
            ::_exit(127);
        ::execvpe(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    const auto previousPipeHandler = ::signal(SIGPIPE, SIG_IGN);
    for (qsizetype written = 0; written < input.standardInput.size();) {
        const ssize_t n = ::write(in[1], input.standardInput.constData() + written,
                                  std::size_t(input.standardInput.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    ::close(in[1]);
    ::signal(SIGPIPE, previousPipeHandler);

    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(input.limitMs);
    pollfd fds[] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    QByteArray* sinks[] = {&run.out, &run.err};
    int open = 2;
    while (open > 0 && std::chrono::steady_clock::now() < end) {
        if (::poll(fds, 2, 100) <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, int(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    if (open > 0)
        ::kill(child, SIGKILL);
    for (const pollfd& fd : fds)
        if (fd.fd >= 0)
            ::close(fd.fd);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (open == 0 && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

// Runs the program to its end, with arguments and output as text.
inline ProgramRun RunProgram(const QString& program, const QStringList& arguments, const ProgramInput& input = {})
{
    QByteArrayList words;
    for (const QString& argument : arguments)
        words.append(QFile::encodeName(argument));
    const ByteProgramRun bytes = runProgramWithBytes(QFile::encodeName(program), words, input);
    return {bytes.exitCode, QString::fromLocal8Bit(bytes.out), QString::fromLocal8Bit(bytes.err)};
}

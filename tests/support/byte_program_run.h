/*
 * Forks a child whose standard output and error go into two pipes, then collects both in the
 * parent until each reaches its end or thirty seconds pass. Both pipes are polled together, so a
 * program that fills one while the other is idle cannot block. A child still holding a pipe at the
 * deadline is killed, and the child is reaped before the result is returned.
 */
#pragma once

// Runs a program with arguments given as bytes (names that are not UTF-8 reach it unchanged),
// optionally with a limit on the size of the files it writes, as a full disk would.
#include "program_run.h"

#include <QByteArrayList>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <vector>

struct ByteProgramRun {
    int exitCode = -1;  // -1 when it did not end normally in time
    QByteArray out;
    QByteArray err;
};

inline ByteProgramRun RunProgramWithBytes(const QByteArray& program, const QByteArrayList& arguments,
                                          std::optional<rlim_t> fileSizeLimit = std::nullopt)
{
    // Owns the bytes that argv points into, so it must not change once the pointers are taken.
    std::vector<QByteArray> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int out[2];
    int err[2];
    ByteProgramRun run;
    // Close-on-exec leaves the program only the dup2 copies, which do not inherit the flag.
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(err[1], STDERR_FILENO);
        // Ignored signals and limits both survive exec. With SIGXFSZ ignored, a write beyond the
        // limit fails with EFBIG instead of killing the program.
        if (fileSizeLimit) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*fileSizeLimit, *fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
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
                // poll skips negative descriptors, so a finished pipe is not read again.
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
    // Output cut off by the deadline leaves -1, even if the program itself exited normally.
    if (open == 0 && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

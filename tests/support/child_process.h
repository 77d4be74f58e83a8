#pragma once

// Runs a piece of a test in a child process of its own, so that what it changes for the whole
// process (limits, signals, a system-call filter) and how it ends stay out of the test.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// How the child ended: its exit status, or the signal that ended it.
struct ChildEnd {
    int exitCode = -1;
    int signal = 0;
};

// Runs the body in a forked child, which exits with what the body returns.
inline ChildEnd runInChild(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    ChildEnd end;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return end;
    if (WIFEXITED(status))
        end.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        end.signal = WTERMSIG(status);
    return end;
}

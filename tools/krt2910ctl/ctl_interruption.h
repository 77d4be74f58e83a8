#pragma once

namespace ctl {

// Catches SIGINT, SIGTERM and SIGHUP while it lives, so that the work in hand can end cleanly:
// the first of them is only noted, a second ends the program at once, killed by that signal.
// The earlier handling comes back when it ends. One lives at a time.
class Interruption {
public:
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    // The first signal caught; 0 while none came.
    int caught() const;
};

// The exit status of a program ended by the signal: 128 plus its number.
int interruptedStatus(int signal);

}  // namespace ctl

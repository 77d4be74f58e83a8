/*
 * Notes the first ending signal in a variable that caught reads, and lets the second end the
 * program. The constructor installs noteSignal and keeps the earlier handlers for the destructor,
 * in storage that all objects share.
 */
#include "tools/krt2910ctl/ctl_interruption.h"

#include <csignal>
#include <iterator>

namespace ctl {

namespace {

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Written by the handler while the program may be reading it, hence volatile sig_atomic_t.
volatile std::sig_atomic_t firstSignal = 0;
struct sigaction earlier[std::size(endingSignals)];

void noteSignal(int signal)
{
    if (firstSignal == 0) {
        firstSignal = signal;
        return;
    }
    // The signal is blocked while its handler runs: it ends the program as soon as this returns.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

Interruption::Interruption()
{
    firstSignal = 0;
    struct sigaction action {};
    action.sa_handler = noteSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    // All three are blocked while the handler runs, so one cannot interrupt another's test of
    // firstSignal.
    for (int signal : endingSignals)
        sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < std::size(endingSignals); ++i)
        sigaction(endingSignals[i], &action, &earlier[i]);
}

Interruption::~Interruption()
{
    for (std::size_t i = 0; i < std::size(endingSignals); ++i)
        sigaction(endingSignals[i], &earlier[i], nullptr);
}

int Interruption::caught() const
{
    return firstSignal;
}

int interruptedStatus(int signal)
{
    return 128 + signal;
}

}  // namespace ctl

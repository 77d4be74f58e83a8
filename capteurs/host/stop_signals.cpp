/*
 * Carries a Unix signal into the event loop: the handler writes one byte into a socket pair, and a
 * notifier on the other end calls drain(), which emits the Qt signal as ordinary code.
 */
#include "capteurs/host/stop_signals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler's end and the event loop's end of a socket pair.
int pair[2] = {-1, -1};

}  // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent)
{
}

StopSignals::~StopSignals()
{
    if (!notifier)
        return;
    // The default actions return before the descriptors close, so that a later signal does not
    // write to a closed one.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    ::close(pair[0]);
    ::close(pair[1]);
}

bool StopSignals::install()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return false;
    notifier = new QSocketNotifier(pair[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &StopSignals::drain);

    struct sigaction action = {};
    action.sa_handler = &StopSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

void StopSignals::handle(int)
{
    // Little more than write() is allowed here, as it is async-signal-safe and emitting a Qt
    // signal is not.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pair[0], &byte, 1);
}

void StopSignals::drain()
{
    char byte;
    [[maybe_unused]] const ssize_t drained = ::read(pair[1], &byte, 1);
    emit received();
}

#include "kit/control/access/status_poll.h"

#include <QAction>
#include <QTimer>

namespace kit {

bool StatusPoll::pause()
{
    const bool running = timer.isActive();
    timer.stop();
    return running;
}

void StatusPoll::resume(bool wasRunning)
{
    if (wasRunning)
        timer.start();
}

void StatusPoll::cancel()
{
    menuItem.setChecked(false);
}

}  // namespace kit

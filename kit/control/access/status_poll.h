#pragma once

class QAction;
class QTimer;

namespace kit {

// The Controls tab's status poll as the test registers pause it: its timer and its menu item
// "Poll Status Register".
class StatusPoll {
public:
    StatusPoll(QTimer& timer, QAction& menuItem) : timer(timer), menuItem(menuItem) {}

    // Stops the poll; whether it was running.
    bool pause();
    // Starts the poll again when it was running before the pause.
    void resume(bool wasRunning);
    // After a failed transaction: unchecks the menu item; the poll stays stopped.
    void cancel();

private:
    QTimer& timer;
    QAction& menuItem;
};

}  // namespace kit

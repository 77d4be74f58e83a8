#pragma once

#include <QString>

#include <mutex>
#include <optional>

namespace kitsim {

// Tells on standard error when the chip's state or picture can no longer be written under its
// name, once for each run of failures with the same reason, so that a full disk neither goes
// unseen nor floods the terminal; a write that succeeds ends the run.
class FailedWriteReport {
public:
    // `what` names the output as the message starts: "the state", "the picture".
    FailedWriteReport(QString what, QString path);

    // Takes the outcome of one write: nothing when it was written, else why not.
    void take(const std::optional<QString>& problem);

private:
    const QString what;
    const QString path;
    std::mutex mutex;
    std::optional<QString> told;
};

}  // namespace kitsim

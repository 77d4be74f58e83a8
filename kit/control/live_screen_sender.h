#pragma once

#include "kit/display/display_memory_image.h"
#include "kit/link/memory_uploads.h"
#include "kit/link/port_connection.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kit {

// The Display Memory File Builder's screen sent to the kit as it is edited: a short pause after
// the last edit, then the frames of the display upload (the block, then DMM and the 0xFF cells).
// The link is single-threaded and blocking, so the screen goes out in pieces from the event
// loop, each no longer than a few tens of milliseconds on the line: the window stays usable,
// and nothing else talks to the kit between the pieces as long as every other command first
// calls finishSending. One screen is on the wire at a time; edits made meanwhile go after it,
// the latest winning.
class LiveScreenSender : public QObject {
    Q_OBJECT

public:
    static constexpr int PauseMs = 250;

    explicit LiveScreenSender(kit::PortConnection& connection, QObject* parent = nullptr);

    bool isOn() const { return on; }
    bool isSending() const { return phase != Phase::Idle; }
    // Turns sending on and sends the screen at once.
    void turnOn(const DisplayMemoryImage& screen);
    // Turns sending off; a screen already on the wire is finished.
    void turnOff();
    // The screen changed: while sending is on, it goes after the pause; at once when the port
    // hung up, so that the failure is told while the edits go on.
    void screenEdited(const DisplayMemoryImage& screen);
    // Puts the rest of the screen on the wire now, waiting as the line needs, so that another
    // command can have the link.
    void finishSending();
    // While held (another part of the program talks to the kit on its own), no screen starts;
    // holding finishes the screen on the wire, and the release sends what waited.
    void setHeld(bool hold);
    // Why the last failed send failed, for the user ("the kit did not acknowledge the screen").
    QString failure() const { return failureReason; }

signals:
    // A screen goes on the wire: the status poll must stop.
    void SendingStarted();
    // The link is free again. On failure (a frame not written or not acknowledged) sending is off.
    void sendingFinished(bool sent);

private:
    enum class Phase { Idle, Block, Reply, Registers };
    struct Cells {
        CellCodes codes{};
        CellAttributeBytes attributes{};
        bool operator==(const Cells&) const = default;
    };
    static Cells cellsOf(const DisplayMemoryImage& screen);

    void pauseEnded();
    void startIfDue();
    void step();
    void stepAt(std::chrono::steady_clock::time_point moment);
    void finish(bool sent);
    // Why a frame failed: the port's hang-up when it hung up, the frame's own failure otherwise.
    QString failureOf(const char* frameFailure) const;
    // Ends sending between screens because the port hung up.
    void endOnHangUp();

    kit::PortConnection& connection;
    bool on = false;
    bool held = false;
    QTimer pause;
    QTimer pace;
    Phase phase = Phase::Idle;
    // The screen to send next, and whether its pause has ended.
    std::optional<Cells> latest;
    bool due = false;
    std::optional<Cells> lastSent;
    Cells onWire;
    kit::DisplayBlockOnLine block;
    std::size_t written = 0;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> registerWrites;
    std::size_t registersWritten = 0;
    std::chrono::steady_clock::time_point nextStep;
    QString failureReason;
};

}  // namespace kit

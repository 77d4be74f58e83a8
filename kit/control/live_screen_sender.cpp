/*
 * Sends a screen as a chain of short steps: Block writes the encoded bytes in pieces, Reply reads
 * the acknowledgement, and Registers writes one register per step. The pause timer delays the
 * start after an edit, and the pace timer calls step for the next move. A screen waits in latest,
 * moves to onWire when it starts, and is kept in lastSent once it got through. finishSending
 * drives the same steps in a blocking loop instead of through the timer.
 */
#include "kit/control/live_screen_sender.h"

#include "kit/link/link_transfer.h"
#include "kit/link/register_map.h"
#include "kit/link/register_transactions.h"

#include <algorithm>
#include <thread>

namespace kit {

namespace {
const char* const HungUpFailure =
    QT_TRANSLATE_NOOP("kit::LiveScreenSender", "the port hung up: the kit is no longer connected");
// About 67 ms of the line at 19200 baud: the longest a piece keeps the window waiting.
constexpr std::size_t pieceBytes = 128;
}  // namespace

LiveScreenSender::LiveScreenSender(kit::PortConnection& connection, QObject* parent)
    : QObject(parent), connection(connection)
{
    pause.setSingleShot(true);
    pause.setInterval(PauseMs);
    pause.setTimerType(Qt::PreciseTimer);
    pace.setSingleShot(true);
    pace.setTimerType(Qt::PreciseTimer);
    connect(&pause, &QTimer::timeout, this, &LiveScreenSender::pauseEnded);
    connect(&pace, &QTimer::timeout, this, &LiveScreenSender::step);
}

// Cells past the standard's count stay 0, so leftovers there cannot make two equal screens differ.
// The flags must be 0 or 1, because each is multiplied by its bit.
LiveScreenSender::Cells LiveScreenSender::cellsOf(const DisplayMemoryImage& screen)
{
    Cells cells;
    for (int i = 0; i < CellCount(screen.standard); ++i) {
        const CellAttributes& a = screen.attributes[i];
        cells.codes[i] = screen.codes[i];
        cells.attributes[i] =
            static_cast<std::uint8_t>(a.background * BackgroundBit + a.blink * BlinkBit + a.invert * InvertBit);
    }
    return cells;
}

void LiveScreenSender::turnOn(const DisplayMemoryImage& screen)
{
    on = true;
    pause.stop();
    latest = cellsOf(screen);
    due = true;
    // Forgetting the last screen makes startIfDue send this one even if it is identical.
    lastSent.reset();
    startIfDue();
}

void LiveScreenSender::turnOff()
{
    on = false;
    pause.stop();
    latest.reset();
    due = false;
}

void LiveScreenSender::screenEdited(const DisplayMemoryImage& screen)
{
    if (!on)
        return;
    latest = cellsOf(screen);
    // A kit that went away is told at the next edit, not only once the edits pause.
    if (!isSending() && connection.hungUp()) {
        pause.stop();
        // Queued, so the failure signal is emitted after the caller's edit has returned.
        QTimer::singleShot(0, this, &LiveScreenSender::endOnHangUp);
        return;
    }
    due = false;
    pause.start();
}

void LiveScreenSender::setHeld(bool hold)
{
    // Set before finishing, so the start that finish queues finds the hold and sends nothing.
    held = hold;
    if (held)
        finishSending();
    else
        startIfDue();
}

void LiveScreenSender::pauseEnded()
{
    due = true;
    startIfDue();
}

void LiveScreenSender::startIfDue()
{
    if (!on || held || isSending() || !due || !latest)
        return;
    const Cells cells = *latest;
    latest.reset();
    due = false;
    // An edit that was undone within the pause ends here, without any signal or traffic.
    if (lastSent && *lastSent == cells)
        return;
    onWire = cells;
    block = kit::encodeDisplayBlock(cells.codes, cells.attributes);
    written = 0;
    registerWrites = {{kit::DMM, 0x00}};
    // Each hidden cell takes three writes, address first: cell 300 is 0x012C, so DMAH gets 0x01,
    // DMAL 0x2C, and DMDI then 0xFF.
    for (int cell : block.hiddenCells) {
        registerWrites.push_back({kit::DMAH, static_cast<std::uint8_t>(cell >> 8)});
        registerWrites.push_back({kit::DMAL, static_cast<std::uint8_t>(cell & 0xFF)});
        registerWrites.push_back({kit::DMDI, 0xFF});
    }
    registersWritten = 0;
    phase = Phase::Block;
    emit SendingStarted();
    step();
}

void LiveScreenSender::step()
{
    switch (phase) {
    case Phase::Idle:
        return;
    case Phase::Block: {
        // A block of 300 bytes would go out as 128, 128 and 44.
        const std::size_t count = std::min(pieceBytes, block.bytes.size() - written);
        if (connection.writeBytes(block.bytes.data() + written, count) != static_cast<long>(count)) {
            failureReason = failureOf(QT_TR_NOOP("the screen could not be written to the port"));
            finish(false);
            return;
        }
        written += count;
        if (written == block.bytes.size())
            phase = Phase::Reply;
        stepAt(connection.lastWriteGone());
        return;
    }
    case Phase::Reply:
        if (!kit::ReadReply(connection)) {
            failureReason = failureOf(QT_TR_NOOP("the kit did not acknowledge the screen"));
            finish(false);
            return;
        }
        phase = Phase::Registers;
        stepAt(std::chrono::steady_clock::now());
        return;
    case Phase::Registers:
        if (registersWritten == registerWrites.size()) {
            finish(true);
            return;
        }
        if (!kit::WriteRegister(connection, registerWrites[registersWritten].first,
                                registerWrites[registersWritten].second)) {
            failureReason = failureOf(QT_TR_NOOP("the kit did not acknowledge a display memory register"));
            finish(false);
            return;
        }
        ++registersWritten;
        stepAt(std::chrono::steady_clock::now());
        return;
    }
}

QString LiveScreenSender::failureOf(const char* frameFailure) const
{
    return tr(connection.hungUp() ? HungUpFailure : frameFailure);
}

void LiveScreenSender::endOnHangUp()
{
    // Several edits can queue several calls; the first turns sending off and the rest stop here.
    if (!on || isSending())
        return;
    failureReason = tr(HungUpFailure);
    finish(false);
}

void LiveScreenSender::stepAt(std::chrono::steady_clock::time_point moment)
{
    nextStep = moment;
    // Rounded up so that a step never runs early: 1.2 ms becomes 2. A moment already past gives 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(moment - std::chrono::steady_clock::now());
    pace.start(static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, wait.count())));
}

void LiveScreenSender::finishSending()
{
    while (isSending()) {
        // Without this the timer could run a step a second time. The loop ends on failure too,
        // since finish sets Idle.
        pace.stop();
        std::this_thread::sleep_until(nextStep);
        step();
    }
    pace.stop();
}

void LiveScreenSender::finish(bool sent)
{
    phase = Phase::Idle;
    pace.stop();
    if (sent) {
        lastSent = onWire;
    } else {
        // After a failure it is unknown what the kit holds, so nothing may count as already sent.
        lastSent.reset();
        turnOff();
    }
    emit sendingFinished(sent);
    // Queued so that a command which called finishSending gets the link before a waiting screen
    // starts.
    QTimer::singleShot(0, this, &LiveScreenSender::startIfDue);
}

}  // namespace kit

#pragma once

#include "tests/support/generous_reply_deadline.h"
#include "kitsim/kit_firmware.h"
#include "kitsim/kit_simulator.h"
#include "kit/link/port_connection.h"
#include "kit/link/register_transactions.h"

#include <QString>
#include <QStringList>

#include <chrono>

#include <chrono>
#include <initializer_list>
#include <memory>

// Waits until the kit has taken in every byte the connection put on the line, so that each frame
// the program sent is carried out and recorded however busy the machine is (a frame whose reply
// the program gave up on may still be on its way); false when half a minute passed first.
inline bool kitTookAll(const kitsim::KitSimulator& kit, const kit::PortConnection& connection)
{
    return kit.waitForBytes(connection.bytesWritten(), std::chrono::seconds(30));
}

// The kit simulator on a pseudo-terminal with the program's connection open on it, and the
// frames the kit accepted written as short texts: "R80" reads 0x80, "W00=28" writes 0x28 to 0x00,
// "DM" is a display memory block and "G12" glyph 0x12. The connection waits for replies as long
// as given. What the kit recorded is read once it took in all that the connection sent.
class KitOnLine {
public:
    explicit KitOnLine(kitsim::SimulatorOptions options = {},
                       std::chrono::milliseconds replyDeadline = GenerousReplyDeadline)
        : simulator(std::make_unique<kitsim::KitSimulator>(std::move(options)))
    {
        connection.setReplyDeadline(replyDeadline);
        started = simulator->start() && connection.OpenPort(simulator->portPath());
    }

    bool ready() const { return started; }
    kitsim::KitSimulator& kit() { return *simulator; }

    // The frames accepted since the last call.
    QStringList newFrames()
    {
        kitTookAll(*simulator, connection);
        const auto frames = simulator->frames();
        QStringList texts;
        for (std::size_t i = seen; i < frames.size(); ++i)
            texts << describe(frames[i]);
        seen = frames.size();
        return texts;
    }

    // Sets a register of the chip through the link, outside what a test watches.
    bool preset(std::uint8_t writeAddress, std::uint8_t value)
    {
        const bool written = kit::WriteRegister(connection, writeAddress, value);
        newFrames();
        return written;
    }

    std::uint8_t chipRegister(std::uint8_t writeAddress) const
    {
        kitTookAll(*simulator, connection);
        return simulator->state().registers[writeAddress];
    }

    kit::PortConnection connection;

private:
    static QString describe(const kitsim::DecodedFrame& frame)
    {
        auto hex = [](int v) { return QString("%1").arg(v, 2, 16, QChar('0')).toUpper(); };
        switch (frame.command) {
        case kitsim::CMD_READ_REGISTER:
            return "R" + hex(frame.payload.at(0));
        case kitsim::CMD_WRITE_REGISTER:
            return "W" + hex(frame.payload.at(0)) + "=" + hex(frame.payload.at(1));
        case kitsim::CMD_DISPLAY_MEMORY:
            return "DM";
        case kitsim::CMD_CHARACTER_MEMORY:
            return "G" + hex(frame.payload.at(0));
        default:
            return "?";
        }
    }

    std::unique_ptr<kitsim::KitSimulator> simulator;
    bool started = false;
    std::size_t seen = 0;
};

// A kit that sends no reply to the frames of the given numbers, counted from 1.
inline kitsim::SimulatorOptions droppingReplies(std::initializer_list<int> frameNumbers)
{
    kitsim::SimulatorOptions options;
    for (int frame : frameNumbers)
        options.faults.push_back({frame, kitsim::FaultKind::Drop, 0});
    return options;
}

#pragma once

#include "frame_decoder.h"
#include "kit_firmware.h"
#include "kit_simulator.h"
#include "port_connection.h"
#include "register_transactions.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

// The kit simulator on a pseudo-terminal with a connection of the program open on it. The frames
// the kit accepted read as short texts: "RD0" reads 0xD0, "W50=2C" writes 0x2C to 0x50.
class KitLine {
public:
    explicit KitLine(kitsim::SimulatorOptions options = {})
        : simulator(std::make_unique<kitsim::KitSimulator>(std::move(options)))
    {
        started = simulator->start() && connection.OpenPort(simulator->portPath());
    }

    bool ready() const { return started; }
    std::uint8_t chipRegister(std::uint8_t writeAddress) const { return simulator->state().registers[writeAddress]; }

    // The frames accepted since the last call.
    QStringList newFrames()
    {
        const auto frames = simulator->frames();
        QStringList texts;
        for (std::size_t i = seen; i < frames.size(); ++i)
            texts << describe(frames[i]);
        seen = frames.size();
        return texts;
    }

    krt::PortConnection connection;

private:
    static QString describe(const kitsim::DecodedFrame& frame)
    {
        auto hex = [](int v) { return QString("%1").arg(v, 2, 16, QChar('0')).toUpper(); };
        if (frame.command == kitsim::CMD_READ_REGISTER)
            return "R" + hex(frame.payload.at(0));
        if (frame.command == kitsim::CMD_WRITE_REGISTER)
            return "W" + hex(frame.payload.at(0)) + "=" + hex(frame.payload.at(1));
        return "?";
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

/*
 * Applies one decoded frame to the chip model and returns the reply's data byte, which stays 0
 * unless a register is read.
 */
#include "kitsim/kit_firmware.h"

namespace kitsim {

FirmwareAnswer execute(ChipModel& chip, const DecodedFrame& frame)
{
    const auto& p = frame.payload;
    const ChipState before = chip.state();
    FirmwareAnswer answer;
    switch (frame.command) {
    case CMD_WRITE_REGISTER:
        if (p.size() == 2)
            chip.writeRegister(p[0], p[1]);
        break;
    case CMD_READ_REGISTER:
        if (p.size() == 1)
            answer.data = chip.readRegister(p[0]);
        break;
    case CMD_DISPLAY_MEMORY:
        if (p.size() == 2 * CELL_COUNT)
            chip.loadDisplayMemory(p.data(), CELL_COUNT);
        break;
    case CMD_CHARACTER_MEMORY:
        if (p.size() == 1 + GLYPH_SIZE)
            chip.loadGlyph(p[0], p.data() + 1);
        break;
    default:
        break;
    }
    // Whole states are compared, so a write that leaves the chip as it was counts as no change.
    answer.changed = !(chip.state() == before);
    return answer;
}

}  // namespace kitsim

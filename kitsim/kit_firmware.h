#pragma once

#include "kitsim/chip_model.h"
#include "kitsim/frame_decoder.h"

#include <cstdint>

namespace kitsim {

constexpr std::uint8_t CMD_WRITE_REGISTER = 0x00;
constexpr std::uint8_t CMD_READ_REGISTER = 0x01;
constexpr std::uint8_t CMD_DISPLAY_MEMORY = 0x10;
constexpr std::uint8_t CMD_CHARACTER_MEMORY = 0x20;

// What the kit answers to one frame, and whether the chip changed.
struct FirmwareAnswer {
    std::uint8_t data = 0;
    bool changed = false;
};

// Carries out one frame on the chip. A frame of an unknown command or of the wrong size
// changes nothing and is still answered.
FirmwareAnswer execute(ChipModel& chip, const DecodedFrame& frame);

}  // namespace kitsim

#pragma once

#include "kit/display/display_memory_image.h"
#include "kit/font/character_images.h"

#include <array>
#include <cstdint>

namespace kit {

constexpr int RowRegisterCount = 16;

// The registers that shape the picture.
struct ChipRegisters {
    std::uint8_t videoMode0 = 0;                                 // VM0
    std::uint8_t videoMode1 = 0;                                 // VM1
    std::uint8_t horizontalOffset = 0;                           // HOS
    std::uint8_t verticalOffset = 0;                             // VOS
    std::array<std::uint8_t, RowRegisterCount> rowBrightness{};  // RB0 to RB15
};

// One cell of display memory: its character code and attribute flags.
struct ScreenCell {
    std::uint8_t code = 0;
    kit::CellAttributes attributes;
};

using ScreenCells = std::array<ScreenCell, kit::PalCellCount>;

// What the chip holds that it puts on the screen: registers, 480 cells and the 256 glyphs.
struct ChipScreen {
    ChipRegisters registers;
    ScreenCells cells{};
    kit::CharacterMemoryImage glyphs{};
};

// The chip's power-on register values, with the given standard and the OSD on: how a screen file
// is shown when nothing else sets the registers.
ChipRegisters screenFileRegisters(kit::VideoStandard standard);

}  // namespace kit

#pragma once

#include <array>
#include <cstdint>

namespace kit {

enum class VideoStandard : std::uint8_t { NTSC = 0, PAL = 1 };

constexpr int ScreenColumns = 30;
constexpr int NtscCellCount = 13 * ScreenColumns;  // 390
constexpr int PalCellCount = 16 * ScreenColumns;   // 480

// The cells a screen of the standard shows (and its file holds); any value but NTSC counts as PAL.
constexpr int CellCount(VideoStandard standard)
{
    return standard == VideoStandard::NTSC ? NtscCellCount : PalCellCount;
}

// A cell's attribute flags, each 0 or 1.
struct CellAttributes {
    std::uint8_t background = 0;  // 1: gray level, 0: transparent
    std::uint8_t blink = 0;
    std::uint8_t invert = 0;

    bool operator==(const CellAttributes&) const = default;
};

// The bits of a cell's attribute byte, as the files and the chip hold it.
constexpr std::uint8_t BackgroundBit = 64;
constexpr std::uint8_t BlinkBit = 32;
constexpr std::uint8_t InvertBit = 16;

using CellCodes = std::array<std::uint8_t, PalCellCount>;
using CellAttributeBytes = std::array<std::uint8_t, PalCellCount>;
using CellAttributeFlags = std::array<CellAttributes, PalCellCount>;

// One screen of the Display Memory File Builder. All 480 cells exist whatever the standard:
// with NTSC the cells from 390 on are kept unchanged, neither read nor written.
struct DisplayMemoryImage {
    VideoStandard standard = VideoStandard::PAL;
    CellCodes codes{};
    CellAttributeFlags attributes{};

    bool operator==(const DisplayMemoryImage&) const = default;
};

}  // namespace kit

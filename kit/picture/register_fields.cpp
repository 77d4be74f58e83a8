#include "register_fields.h"

namespace picture {

namespace {

constexpr int horizontalCentre = 0x20;
constexpr int verticalCentre = 0x10;

}  // namespace

kit::VideoStandard StandardOf(const ChipRegisters& registers)
{
    return (registers.videoMode0 & PalBit) ? kit::VideoStandard::PAL : kit::VideoStandard::NTSC;
}

bool OsdEnabled(const ChipRegisters& registers)
{
    return registers.videoMode0 & EnableOsdBit;
}

bool GrayBackground(const ChipRegisters& registers)
{
    return registers.videoMode1 & GrayModeBit;
}

int GrayLevelIndex(const ChipRegisters& registers)
{
    return (registers.videoMode1 >> 4) & 0x07;
}

int BlinkRateIndex(const ChipRegisters& registers)
{
    return (registers.videoMode1 >> 2) & 0x03;
}

int BlinkDutyIndex(const ChipRegisters& registers)
{
    return registers.videoMode1 & 0x03;
}

int BlackLevelIndex(const ChipRegisters& registers, int row)
{
    return (registers.rowBrightness[row] >> 2) & 0x03;
}

int WhiteLevelIndex(const ChipRegisters& registers, int row)
{
    return registers.rowBrightness[row] & 0x03;
}

QPoint OverlayOffset(const ChipRegisters& registers)
{
    return {(registers.horizontalOffset & 0x3F) - horizontalCentre, (registers.verticalOffset & 0x1F) - verticalCentre};
}

}  // namespace picture

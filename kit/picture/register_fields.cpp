/*
 * Turns raw register bytes into the values the picture code works with, by masks for the standard,
 * the OSD bit and the offsets, and by the chip header's decode functions for the rest. Nothing is
 * stored, so a call reflects the registers it is passed.
 */
#include "kit/picture/register_fields.h"

#include "kit/chip/chip_registers.h"

namespace kit {

kit::VideoStandard standardOf(const ChipRegisters& registers)
{
    return (registers.videoMode0 & kit::VM0_PAL) ? kit::VideoStandard::PAL : kit::VideoStandard::NTSC;
}

bool osdEnabled(const ChipRegisters& registers)
{
    return registers.videoMode0 & kit::VM0_ENABLE_OSD;
}

bool GrayBackground(const ChipRegisters& registers)
{
    return kit::decodeVideoMode1(registers.videoMode1).grayBackground != 0;
}

int grayLevelIndex(const ChipRegisters& registers)
{
    return kit::decodeVideoMode1(registers.videoMode1).grayLevel;
}

int blinkRateIndex(const ChipRegisters& registers)
{
    return kit::decodeVideoMode1(registers.videoMode1).blinkRate;
}

int blinkDutyIndex(const ChipRegisters& registers)
{
    return kit::decodeVideoMode1(registers.videoMode1).blinkDuty;
}

int blackLevelIndex(const ChipRegisters& registers, int row)
{
    // The row indexes the 16 registers unchecked, so it must be 0 to 15.
    return kit::decodeRowLevels(registers.rowBrightness[row]).blackLevel;
}

int whiteLevelIndex(const ChipRegisters& registers, int row)
{
    return kit::decodeRowLevels(registers.rowBrightness[row]).whiteLevel;
}

QPoint overlayOffset(const ChipRegisters& registers)
{
    // A HOS field of 0 gives -32 and one of 63 gives 31; VOS runs from -16 to 15.
    return {(registers.horizontalOffset & kit::HOS_MASK) - kit::HOS_CENTRE,
            (registers.verticalOffset & kit::VOS_MASK) - kit::VOS_CENTRE};
}

}  // namespace kit

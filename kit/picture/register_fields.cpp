/*
 * Decodes the raw register bytes afresh on each call, so there is no decoded copy to keep in step
 * when a register changes. The standard and the OSD switch share VM0; the gray and blink fields
 * share VM1.
 */
#include "register_fields.h"

#include "chip/chip_registers.h"

namespace picture {

kit::VideoStandard StandardOf(const ChipRegisters& registers)
{
    return (registers.videoMode0 & krt::VM0_PAL) ? kit::VideoStandard::PAL : kit::VideoStandard::NTSC;
}

bool OsdEnabled(const ChipRegisters& registers)
{
    return registers.videoMode0 & krt::VM0_ENABLE_OSD;
}

bool GrayBackground(const ChipRegisters& registers)
{
    return krt::DecodeVideoMode1(registers.videoMode1).grayBackground != 0;
}

int GrayLevelIndex(const ChipRegisters& registers)
{
    return krt::DecodeVideoMode1(registers.videoMode1).grayLevel;
}

int BlinkRateIndex(const ChipRegisters& registers)
{
    return krt::DecodeVideoMode1(registers.videoMode1).blinkRate;
}

int BlinkDutyIndex(const ChipRegisters& registers)
{
    return krt::DecodeVideoMode1(registers.videoMode1).blinkDuty;
}

int BlackLevelIndex(const ChipRegisters& registers, int row)
{
    // The row must lie within 0 to 15, as the array's operator[] does not check it.
    return krt::DecodeRowLevels(registers.rowBrightness[row]).blackLevel;
}

int WhiteLevelIndex(const ChipRegisters& registers, int row)
{
    return krt::DecodeRowLevels(registers.rowBrightness[row]).whiteLevel;
}

QPoint OverlayOffset(const ChipRegisters& registers)
{
    // Masking comes before centring: a horizontal byte of 0x45 keeps 5, and 5 - 32 moves the
    // overlay 27 pixels left.
    return {(registers.horizontalOffset & krt::HOS_MASK) - krt::HOS_CENTRE,
            (registers.verticalOffset & krt::VOS_MASK) - krt::VOS_CENTRE};
}

}  // namespace picture

/*
 * Builds the register set a loaded screen is drawn with: the standard alone varies it, and the
 * centred offsets leave the overlay unmoved.
 */
#include "chip_screen.h"

#include "chip/chip_registers.h"

namespace picture {

ChipRegisters ScreenFileRegisters(kit::VideoStandard standard)
{
    ChipRegisters registers;
    registers.videoMode0 = (standard == kit::VideoStandard::PAL ? krt::VM0_PAL : 0) | krt::VM0_ENABLE_OSD;
    registers.videoMode1 = 0x47;
    registers.horizontalOffset = krt::HOS_CENTRE;
    registers.verticalOffset = krt::VOS_CENTRE;
    registers.rowBrightness.fill(0x01);
    return registers;
}

}  // namespace picture

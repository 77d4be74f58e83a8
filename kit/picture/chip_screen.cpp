/*
 * Sets the registers for a screen shown from its file alone, with centred offsets so that
 * overlayOffset gives no shift, and one brightness value in all 16 rows.
 */
#include "kit/picture/chip_screen.h"

#include "kit/chip/chip_registers.h"

namespace kit {

ChipRegisters screenFileRegisters(kit::VideoStandard standard)
{
    ChipRegisters registers;
    registers.videoMode0 = (standard == kit::VideoStandard::PAL ? kit::VM0_PAL : 0) | kit::VM0_ENABLE_OSD;
    registers.videoMode1 = 0x47;
    registers.horizontalOffset = kit::HOS_CENTRE;
    registers.verticalOffset = kit::VOS_CENTRE;
    registers.rowBrightness.fill(0x01);
    return registers;
}

}  // namespace kit

#include "chip_screen.h"

#include "register_fields.h"

namespace picture {

ChipRegisters ScreenFileRegisters(kit::VideoStandard standard)
{
    ChipRegisters registers;
    registers.videoMode0 = (standard == kit::VideoStandard::PAL ? PalBit : 0) | EnableOsdBit;
    registers.videoMode1 = 0x47;
    registers.horizontalOffset = 0x20;
    registers.verticalOffset = 0x10;
    registers.rowBrightness.fill(0x01);
    return registers;
}

}  // namespace picture

#pragma once

#include "kit/picture/chip_screen.h"

#include <QPoint>

namespace kit {

// The fields of the registers that shape the picture, decoded as chip/chip_registers.h says.

kit::VideoStandard standardOf(const ChipRegisters& registers);
bool osdEnabled(const ChipRegisters& registers);

// Whether cells with the background attribute show their transparent pixels as gray, and the
// gray level index (0 to 7).
bool GrayBackground(const ChipRegisters& registers);
int grayLevelIndex(const ChipRegisters& registers);

// The blink time index (0 to 3) and blink duty index (0 to 3).
int blinkRateIndex(const ChipRegisters& registers);
int blinkDutyIndex(const ChipRegisters& registers);

// The black level index (0 to 3) and white level index (0 to 3) of a character row (0 to 15).
int blackLevelIndex(const ChipRegisters& registers, int row);
int whiteLevelIndex(const ChipRegisters& registers, int row);

// How far the overlay is moved in pixels, right and down: HOS - 32 and VOS - 16, from the six
// and five bits the offsets hold.
QPoint overlayOffset(const ChipRegisters& registers);

}  // namespace kit

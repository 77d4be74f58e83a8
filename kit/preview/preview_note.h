#pragma once

#include "kit/picture/chip_screen.h"
#include "kit/control/control_settings.h"

#include <QString>

namespace kit {

// The preview's note: where the registers come from (the Controls tab, or, before any kit has
// been read, the screen's own standard with the OSD on and the chip's other power-on values)
// and what the picture shows with them: the video alone while the OSD is off, else the rows of
// the chip's standard, naming the screen's rows that standard leaves out.
QString previewNote(const ControlSettings& settings, const kit::ChipRegisters& registers, VideoStandard screenStandard);

}  // namespace kit

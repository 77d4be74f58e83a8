#pragma once

#include "kit/picture/chip_screen.h"
#include "kit/control/control_settings.h"
#include "kit/display/display_memory_image.h"
#include "kit/font/character_images.h"

namespace kit {

// The registers the chip holds when the Controls tab shows these settings. What the tab does
// not show yet (before its first read of a kit, or without one) keeps the chip's power-on value
// for the screen's standard, with the OSD on.
kit::ChipRegisters previewRegisters(const ControlSettings& settings, VideoStandard screenStandard);

// The chip with these registers once the builder's screen and font are uploaded.
kit::ChipScreen previewScreen(const kit::ChipRegisters& registers, const DisplayMemoryImage& screen,
                              const CharacterPixelImage& font);

}  // namespace kit

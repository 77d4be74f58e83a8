#pragma once

#include "chip_screen.h"
#include "control/control_settings.h"
#include "display/display_memory_image.h"
#include "font/character_images.h"

namespace kit {

// The registers the chip holds when the Controls tab shows these settings. What the tab does
// not show yet (before its first read of a kit, or without one) keeps the chip's power-on value
// for the screen's standard, with the OSD on.
picture::ChipRegisters PreviewRegisters(const ControlSettings& settings, VideoStandard screenStandard);

// The chip with these registers once the builder's screen and font are uploaded.
picture::ChipScreen PreviewScreen(const picture::ChipRegisters& registers, const DisplayMemoryImage& screen,
                                  const CharacterPixelImage& font);

}  // namespace kit

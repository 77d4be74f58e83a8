#pragma once

#include "chip_model.h"
#include "chip_screen.h"
#include "video_background.h"

#include <QString>

namespace kitsim {

// The chip's state as the picture's input.
picture::ChipScreen ScreenOfChip(const ChipState& state);

// Draws the chip's picture at the scale and writes it as a PNG file; false when it cannot be written.
// The picture lies over the background's video frame.
bool WriteChipPicture(const QString& fileName, const ChipState& state, int scale,
                      const picture::Background& background = {});

}  // namespace kitsim

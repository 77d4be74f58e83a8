#pragma once

#include "chip_model.h"
#include "chip_screen.h"
#include "files/whole_file.h"
#include "video_background.h"

#include <QString>

namespace kitsim {

// The chip's state as the picture's input.
picture::ChipScreen ScreenOfChip(const ChipState& state);

// Draws the chip's picture over the background's video frame at the scale and writes it as a PNG
// file; when it cannot be written, the result says why.
kit::SaveResult WriteChipPicture(const QString& fileName, const ChipState& state, int scale,
                                 const picture::Background& background = {});

}  // namespace kitsim

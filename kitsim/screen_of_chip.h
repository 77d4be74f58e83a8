#pragma once

#include "chip_model.h"
#include "chip_screen.h"
#include "video_background.h"

#include <QImage>

namespace kitsim {

// The chip's state as the picture's input.
picture::ChipScreen ScreenOfChip(const ChipState& state);

// The chip's picture drawn over the background's video frame at the scale.
QImage ChipPictureImage(const ChipState& state, int scale, const picture::Background& background = {});

}  // namespace kitsim

#pragma once

#include "kitsim/chip_model.h"
#include "kit/picture/chip_screen.h"
#include "kit/picture/video_background.h"

#include <QImage>

namespace kitsim {

// The chip's state as the picture's input.
kit::ChipScreen screenOfChip(const ChipState& state);

// The chip's picture drawn over the background's video frame at the scale.
QImage chipPictureImage(const ChipState& state, int scale, const kit::Background& background = {});

}  // namespace kitsim

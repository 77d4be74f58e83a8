#pragma once

#include "kit/picture/blink_phase.h"
#include "kit/picture/chip_screen.h"
#include "kit/picture/video_background.h"

#include <QImage>
#include <QSize>

namespace kit {

// The character rows of a standard's screen: 13 for NTSC, 16 for PAL.
int screenRows(kit::VideoStandard standard);

// A frame of the standard: 30 columns of 12 pixels by the standard's rows of 18 lines.
QSize pictureSize(kit::VideoStandard standard);

// What the chip puts on the screen, one pixel a glyph pixel, in the frame of the standard its
// registers select. With the OSD on, the cells of the standard's rows lie over the video, moved
// by the offsets and cut at the frame's edges: white and black glyph pixels at their row's
// levels (swapped in inverted cells), transparent ones showing the video, or the background gray
// in cells with the background attribute while the background mode is gray level. Blinking
// cells show no glyph in the hidden phase.
// The video is the background's frame for the standard (a flat colour unless given).
QImage renderPicture(const ChipScreen& screen, BlinkPhase phase, const Background& background = {});

}  // namespace kit

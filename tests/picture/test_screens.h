#pragma once

#include "kit/picture/chip_screen.h"

#include <QImage>

namespace kit::test {

// A screen of the standard with the OSD on, the power-on register values, every cell code 0 and
// every glyph transparent.
kit::ChipScreen blankScreen(kit::VideoStandard standard = kit::VideoStandard::PAL);

void setGlyphPixel(kit::ChipScreen& screen, std::uint8_t glyph, int x, int y, kit::PixelCode pixel);

// A screen with something different in every cell: glyphs with asymmetric pixels, and cells
// with each combination of attributes, the gray background in force.
kit::ChipScreen patternScreen();

// The picture pixel of glyph pixel (x, y) in the cell, with the offsets centred.
QPoint cellPixel(int cell, int x, int y);

}  // namespace kit::test

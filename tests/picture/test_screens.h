#pragma once

#include "chip_screen.h"

#include <QImage>

namespace picture_test {

// A screen of the standard with the OSD on, the power-on register values, every cell code 0 and
// every glyph transparent.
picture::ChipScreen BlankScreen(kit::VideoStandard standard = kit::VideoStandard::PAL);

void SetGlyphPixel(picture::ChipScreen& screen, std::uint8_t glyph, int x, int y, kit::PixelCode pixel);

// A screen with something different in every cell: glyphs with asymmetric pixels, and cells
// with each combination of attributes, the gray background in force.
picture::ChipScreen PatternScreen();

// The picture pixel of glyph pixel (x, y) in the cell, with the offsets centred.
QPoint CellPixel(int cell, int x, int y);

}  // namespace picture_test

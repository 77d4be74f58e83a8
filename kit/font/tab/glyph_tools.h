#pragma once

#include "kit/font/character_images.h"

namespace kit {

// The colour a pixel click gives: transparent -> black -> white -> transparent.
PixelCode nextPixelCode(PixelCode code);

// White becomes black and black white; transparent stays.
void invertColors(GlyphPixels& glyph);

// Rows y and 17 - y change places in every column.
void flipVertically(GlyphPixels& glyph);

// Columns x and 11 - x change places in every row.
void flipHorizontally(GlyphPixels& glyph);

}  // namespace kit

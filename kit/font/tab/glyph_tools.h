#pragma once

#include "font/character_images.h"

namespace kit {

// The colour a pixel click gives: transparent -> black -> white -> transparent.
PixelCode NextPixelCode(PixelCode code);

// White becomes black and black white; transparent stays.
void InvertColors(GlyphPixels& glyph);

// Rows y and 17 - y change places in every column.
void FlipVertically(GlyphPixels& glyph);

// Columns x and 11 - x change places in every row.
void FlipHorizontally(GlyphPixels& glyph);

}  // namespace kit

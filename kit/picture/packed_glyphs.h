#pragma once

#include "font/character_images.h"

#include <cstdint>

namespace picture {

// The pixel at column x, row y of glyph g in the chip's packed font. A pair with its low bit set
// is transparent; otherwise its high bit tells white from black.
kit::PixelCode PackedPixel(const kit::CharacterMemoryImage& glyphs, std::uint8_t glyph, int x, int y);

// The builders' font in the chip's packed form: white 10, black 00, transparent 01.
kit::CharacterMemoryImage PackedFont(const kit::CharacterPixelImage& font);

}  // namespace picture

#pragma once

#include "kit/font/character_images.h"

#include <cstdint>

namespace kit {

// The pixel at column x, row y of glyph g in the chip's packed font. A pair with its low bit set
// is transparent; otherwise its high bit tells white from black.
kit::PixelCode packedPixel(const kit::CharacterMemoryImage& glyphs, std::uint8_t glyph, int x, int y);

// The builders' font in the chip's packed form: white 10, black 00, transparent 01.
kit::CharacterMemoryImage packedFont(const kit::CharacterPixelImage& font);

}  // namespace kit

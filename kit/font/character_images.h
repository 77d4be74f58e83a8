#pragma once

#include <array>
#include <cstdint>

namespace kit {

// One pixel of a glyph as the builders keep it.
enum class PixelCode : std::uint8_t { Transparent = 0, White = 1, Black = 2 };

constexpr int GlyphWidth = 12;
constexpr int GlyphHeight = 18;
constexpr int GlyphCount = 256;
constexpr int GlyphPixelCount = GlyphWidth * GlyphHeight;  // 216
// Bytes of one glyph in the chip's packed form: four pixels a byte.
constexpr int PackedGlyphSize = GlyphPixelCount / 4;  // 54

// The pixels of one glyph, column by column: column x, row y at x * 18 + y.
using GlyphPixels = std::array<PixelCode, GlyphPixelCount>;

// The builders' font: 256 glyphs of GlyphPixels in character-code order, glyph g at g * 216.
using CharacterPixelImage = std::array<PixelCode, GlyphCount * GlyphPixelCount>;

// The font as the chip holds it: 54 bytes a glyph, glyph g at g * 54; byte k holds the pixels
// 4k to 4k + 3 in row-major order, the first in bits 7-6, each as the file's bit pair.
using CharacterMemoryImage = std::array<std::uint8_t, GlyphCount * PackedGlyphSize>;

constexpr int glyphPixelIndex(int column, int row)
{
    return column * GlyphHeight + row;
}

constexpr int fontPixelIndex(int glyph, int column, int row)
{
    return glyph * GlyphPixelCount + glyphPixelIndex(column, row);
}

}  // namespace kit

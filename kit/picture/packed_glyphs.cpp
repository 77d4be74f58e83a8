#include "packed_glyphs.h"

namespace picture {

kit::PixelCode PackedPixel(const kit::CharacterMemoryImage& glyphs, std::uint8_t glyph, int x, int y)
{
    const int pixel = y * kit::GlyphWidth + x;
    const std::uint8_t byte = glyphs[glyph * kit::PackedGlyphSize + pixel / 4];
    const int pair = (byte >> (6 - 2 * (pixel % 4))) & 0x03;
    if (pair & 0x01)
        return kit::PixelCode::Transparent;
    return (pair & 0x02) ? kit::PixelCode::White : kit::PixelCode::Black;
}

}  // namespace picture

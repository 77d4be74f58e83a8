/*
 * Converts between pixel codes and the chip's packed glyph bytes, four pixels a byte with the
 * leftmost in the top two bits; both functions have to keep to the same layout.
 */
#include "kit/picture/packed_glyphs.h"

namespace kit {

kit::PixelCode packedPixel(const kit::CharacterMemoryImage& glyphs, std::uint8_t glyph, int x, int y)
{
    // Pixel (5, 2) is number 2 * 12 + 5 = 29, so pair 1 of the glyph's byte 7, shifted down by 4.
    const int pixel = y * kit::GlyphWidth + x;
    const std::uint8_t byte = glyphs[glyph * kit::PackedGlyphSize + pixel / 4];
    const int pair = (byte >> (6 - 2 * (pixel % 4))) & 0x03;
    if (pair & 0x01)
        return kit::PixelCode::Transparent;
    return (pair & 0x02) ? kit::PixelCode::White : kit::PixelCode::Black;
}

kit::CharacterMemoryImage packedFont(const kit::CharacterPixelImage& font)
{
    // Zeroed first, because the pairs are ORed in.
    kit::CharacterMemoryImage glyphs{};
    for (int g = 0; g < kit::GlyphCount; ++g)
        for (int pixel = 0; pixel < kit::GlyphPixelCount; ++pixel) {
            const kit::PixelCode code = font[kit::fontPixelIndex(g, pixel % kit::GlyphWidth, pixel / kit::GlyphWidth)];
            const int pair = code == kit::PixelCode::White ? 0x02 : code == kit::PixelCode::Black ? 0x00 : 0x01;
            glyphs[g * kit::PackedGlyphSize + pixel / 4] |= static_cast<std::uint8_t>(pair << (6 - 2 * (pixel % 4)));
        }
    return glyphs;
}

}  // namespace kit

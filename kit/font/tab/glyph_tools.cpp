/*
 * Pixel edits on a single glyph, made in place and with no state between calls.
 */
#include "font/tab/glyph_tools.h"

#include <utility>

namespace kit {

PixelCode NextPixelCode(PixelCode code)
{
    switch (code) {
    case PixelCode::Transparent:
        return PixelCode::Black;
    case PixelCode::Black:
        return PixelCode::White;
    case PixelCode::White:
        return PixelCode::Transparent;
    }
    return PixelCode::Transparent;
}

void InvertColors(GlyphPixels& glyph)
{
    for (PixelCode& pixel : glyph) {
        // The else matters: two separate tests would turn a white pixel black and then straight
        // back to white.
        if (pixel == PixelCode::White)
            pixel = PixelCode::Black;
        else if (pixel == PixelCode::Black)
            pixel = PixelCode::White;
    }
}

void FlipVertically(GlyphPixels& glyph)
{
    // Stopping at half the height swaps each pair once: row 0 with 17, up to row 8 with 9. A full
    // pass would undo itself.
    for (int x = 0; x < GlyphWidth; ++x)
        for (int y = 0; y < GlyphHeight / 2; ++y)
            std::swap(glyph[GlyphPixelIndex(x, y)], glyph[GlyphPixelIndex(x, GlyphHeight - 1 - y)]);
}

void FlipHorizontally(GlyphPixels& glyph)
{
    for (int x = 0; x < GlyphWidth / 2; ++x)
        for (int y = 0; y < GlyphHeight; ++y)
            std::swap(glyph[GlyphPixelIndex(x, y)], glyph[GlyphPixelIndex(GlyphWidth - 1 - x, y)]);
}

}  // namespace kit

/*
 * Changes glyph pixels in place for the builder's editing tools, and steps a single pixel through
 * the three colours. The functions keep no state, and applying the inversion or either flip twice
 * gives back the original glyph.
 */
#include "kit/font/tab/glyph_tools.h"

#include <utility>

namespace kit {

PixelCode nextPixelCode(PixelCode code)
{
    switch (code) {
    case PixelCode::Transparent:
        return PixelCode::Black;
    case PixelCode::Black:
        return PixelCode::White;
    case PixelCode::White:
        return PixelCode::Transparent;
    }
    // Reached only by a value outside the three enumerators, which becomes transparent.
    return PixelCode::Transparent;
}

void invertColors(GlyphPixels& glyph)
{
    for (PixelCode& pixel : glyph) {
        if (pixel == PixelCode::White)
            pixel = PixelCode::Black;
        else if (pixel == PixelCode::Black)
            pixel = PixelCode::White;
    }
}

void flipVertically(GlyphPixels& glyph)
{
    // The loop stops at half the height because each swap settles two rows: with 18 rows, 0 pairs
    // with 17 and 8 with 9. Running over all the rows would swap every pair back.
    for (int x = 0; x < GlyphWidth; ++x)
        for (int y = 0; y < GlyphHeight / 2; ++y)
            std::swap(glyph[glyphPixelIndex(x, y)], glyph[glyphPixelIndex(x, GlyphHeight - 1 - y)]);
}

void flipHorizontally(GlyphPixels& glyph)
{
    for (int x = 0; x < GlyphWidth / 2; ++x)
        for (int y = 0; y < GlyphHeight; ++y)
            std::swap(glyph[glyphPixelIndex(x, y)], glyph[glyphPixelIndex(GlyphWidth - 1 - x, y)]);
}

}  // namespace kit

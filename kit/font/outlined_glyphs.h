#pragma once

// Glyphs drawn white with a black outline, as the default font and fonts made from TrueType
// files are: the ink of a glyph, its rendering from a font file, and its outlined pixels.

#include "kit/font/character_images.h"

#include <QByteArray>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace kit {

// The white pixels of one glyph, row by row: ink[y][x].
using GlyphInk = std::array<std::array<bool, GlyphWidth>, GlyphHeight>;

// Characters of a TrueType or OpenType font fitted into the 12 x 18 cell with room for their
// outline.
class TextGlyphRenderer {
public:
    // The font in the bytes of its file, its capitals `capHeight` pixels tall, or as large as
    // fits the cell without it; isValid() tells whether the bytes hold a font.
    explicit TextGlyphRenderer(const QByteArray& fontData, std::optional<int> capHeight = std::nullopt);
    ~TextGlyphRenderer();

    bool isValid() const;

    // The largest rendering of the character that fits the cell with its outline: the font's size
    // (pixel size 15 without a cap height) and up to six sizes a pixel smaller each, the baseline
    // on row 13, 14 or 15, hinted and antialiased by FreeType and cut at half coverage, the ink
    // centred across the cell.
    // A glyph too wide at a size that fits its height is narrowed, not drawn smaller, so that
    // capitals share one height. No ink for a character that has none (a space); nothing when the
    // font has no glyph for the character or no rendering fits.
    std::optional<GlyphInk> fittedInk(char32_t character) const;

private:
    struct Face;
    std::unique_ptr<Face> font;  // none when the bytes hold no TrueType or OpenType font
    std::vector<qreal> sizes;    // the pixel sizes tried, largest first
};

// Glyph `code` of the image: white where the ink is, black on the ink's eight neighbours within
// the cell, transparent elsewhere.
void putOutlined(CharacterPixelImage& image, int code, const GlyphInk& ink);

}  // namespace kit

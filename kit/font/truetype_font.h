#pragma once

// Fonts made from TrueType and OpenType font files: the printable codes of Latin-1 drawn from the
// file, white with a black outline fitted to the cell as the default font is, every other code
// taken from a base font.

#include "kit/files/file_result.h"
#include "kit/font/character_images.h"

#include <QString>

#include <optional>
#include <vector>

namespace kit {

// The codes drawn from the font file: 0x20 to 0x7E and 0xA0 to 0xFF, each the character of the
// same number.
bool isDrawnFromFontFile(int code);

struct FontFromFontFile {
    CharacterPixelImage font;
    // Drawn codes whose character the file has no glyph for, or none that fits the cell: they
    // keep the base font's glyph.
    std::vector<int> keptCodes;
};

// The largest font file read: far above the largest font families (some 120 MB); a larger file
// is refused before anything of it is read.
constexpr qint64 MaximumFontFileBytes = 256 << 20;

// The cap heights a font can be drawn at, in pixels: the height of its capital H.
constexpr int SmallestCapHeight = 7;
constexpr int LargestCapHeight = 14;

// The cap height written as a whole number from SmallestCapHeight to LargestCapHeight; nothing
// for any other text.
std::optional<int> parseCapHeight(const QString& text);

// Makes the font from the font file over the base font, its capitals `capHeight` pixels tall or
// as large as fits the cell without it. Fails when the file cannot be opened or read, is larger
// than MaximumFontFileBytes, or is not a TrueType or OpenType font (Format).
FileResult fontFromTrueTypeFile(FontFromFontFile& made, const QString& fontFile, const CharacterPixelImage& base,
                                std::optional<int> capHeight = std::nullopt);

// A note naming the kept codes, for the user.
QString keptCodesNote(const std::vector<int>& keptCodes);

}  // namespace kit

#pragma once

#include "kit/font/character_images.h"

#include <QString>

#include <optional>

namespace fontgen {

// The character each code of the default font shows; 0 where the glyph is left transparent.
char32_t characterOfCode(int code);

// The code whose glyph shows the character; nothing when the font has none.
std::optional<std::uint8_t> codeOfCharacter(char32_t character);

// Draws the default font: white glyphs with a black outline on transparent. The text glyphs are
// rendered from the TrueType font file given; lines, blocks and bars are drawn to the cell edges.
// Nothing when the font file cannot be loaded.
std::optional<kit::CharacterPixelImage> renderDefaultFont(const QString& fontFile);

}  // namespace fontgen

/*
 * Makes screen and font files as text, one value per line ended by CR LF, so that tests can hand
 * known contents to the code that reads such files. Both writers return false when the file cannot
 * be opened or takes fewer bytes than the text has.
 */
#pragma once

#include <QFile>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Writes .kdm and .kcm files of the given contents, laid out as the builders write them.

inline bool writeScreenFile(const QString& path, bool pal, const std::vector<int>& codes,
                            const std::vector<int>& attributes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "KRT2910\r\n" + QByteArray(pal ? "PAL" : "NTSC") + "\r\nscreen font.kcm\r\n";
    // The two vectors are read side by side, so attributes needs at least as many entries as
    // codes.
    for (std::size_t i = 0; i < codes.size(); ++i)
        text += QByteArray::number(codes[i]) + "\r\n" + QByteArray::number(attributes[i]) + "\r\n";
    return file.write(text) == text.size();
}

constexpr int FixtureGlyphSize = 54;
using FixtureFont = std::vector<std::array<std::uint8_t, FixtureGlyphSize>>;

inline bool writeFontFile(const QString& path, const FixtureFont& glyphs)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "KRT2910\r\n";
    for (const auto& glyph : glyphs) {
        for (std::uint8_t b : glyph)
            text += QByteArray::number(b, 2).rightJustified(8, '0') + "\r\n";
        // Ten filler lines after the 54 data lines make 64 per glyph.
        for (int filler = 0; filler < 10; ++filler)
            text += "01010101\r\n";
    }
    return file.write(text) == text.size();
}

// 256 glyphs whose bytes differ from glyph to glyph and include 0xAA and 0x80.
inline FixtureFont patternFont()
{
    FixtureFont glyphs(256);
    for (int g = 0; g < 256; ++g) {
        // The cast keeps the low eight bits: glyph 40 at k = 2 gives 282, stored as 26.
        for (int k = 0; k < FixtureGlyphSize; ++k)
            glyphs[g][k] = static_cast<std::uint8_t>(k == 0 ? 0xAA : k == 1 ? 0x80 : g * 7 + k);
    }
    return glyphs;
}

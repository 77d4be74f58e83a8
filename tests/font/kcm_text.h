#pragma once

// Builds .kcm files for the tests line by line, independently of the writer.

#include "kit/font/character_images.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QString>

namespace kit::test {

constexpr int KcmLineCount = 1 + 256 * 64;

// The line of glyph g, block line k (0 to 63) in a list of all lines of a file.
inline int kcmLine(int g, int k)
{
    return 1 + g * 64 + k;
}

// The lines of a file whose glyphs are all transparent.
inline QByteArrayList transparentKcmLines()
{
    QByteArrayList lines;
    lines.reserve(KcmLineCount);
    lines << "KRT2910";
    for (int i = 1; i < KcmLineCount; ++i)
        lines << "01010101";
    return lines;
}

inline QByteArray pairOf(PixelCode code)
{
    return code == PixelCode::White ? "10" : code == PixelCode::Black ? "00" : "01";
}

// The lines of a file that holds the image, as the format defines them.
inline QByteArrayList kcmLinesOf(const CharacterPixelImage& image)
{
    QByteArrayList lines = transparentKcmLines();
    for (int g = 0; g < GlyphCount; ++g) {
        for (int k = 0; k < PackedGlyphSize; ++k) {
            QByteArray line;
            for (int p = 4 * k; p < 4 * k + 4; ++p)
                line += pairOf(image[fontPixelIndex(g, p % 12, p / 12)]);
            lines[kcmLine(g, k)] = line;
        }
    }
    return lines;
}

// A varied image: every glyph different, all three codes in every glyph.
inline CharacterPixelImage patternImage(int seed = 0)
{
    CharacterPixelImage image;
    for (int i = 0; i < int(image.size()); ++i)
        image[i] = PixelCode((i * 7 + i / 216 + seed) % 3);
    return image;
}

inline CharacterPixelImage filledImage(PixelCode code)
{
    CharacterPixelImage image;
    image.fill(code);
    return image;
}

// The packed form of the image, as the format defines it.
inline CharacterMemoryImage packedOf(const CharacterPixelImage& image)
{
    CharacterMemoryImage packed{};
    for (int g = 0; g < GlyphCount; ++g) {
        for (int p = 0; p < GlyphPixelCount; ++p) {
            const PixelCode code = image[fontPixelIndex(g, p % 12, p / 12)];
            const int pair = code == PixelCode::White ? 2 : code == PixelCode::Black ? 0 : 1;
            packed[g * 54 + p / 4] |= std::uint8_t(pair << (6 - 2 * (p % 4)));
        }
    }
    return packed;
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

}  // namespace kit::test

#pragma once

// Font sheets: a font as one PNG picture of 16 x 16 cells of 12 x 18 pixels without gaps, the
// glyph of code row * 16 + column in each, optionally every pixel enlarged to N x N.

#include "kit/files/file_result.h"
#include "kit/font/character_images.h"

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

#include <optional>

namespace kit {

constexpr int MaximumSheetScale = 8;

// The largest sheet file read: room for the largest sheet stored uncompressed with 16-bit RGBA
// pixels (28 MB) and its notes; nothing larger is read at all.
constexpr qint64 MaximumFontSheetBytes = 64 << 20;

// The size of a sheet whose pixels are enlarged to scale x scale: 192 scale x 288 scale.
constexpr QSize fontSheetSize(int scale)
{
    return {16 * GlyphWidth * scale, 16 * GlyphHeight * scale};
}

// The scale (1 to 8) of a sheet of the size; nothing for any other size.
std::optional<int> fontSheetScale(QSize size);

// The sheet of the font: transparent pixels fully transparent, white ones white, black ones black.
QImage FontSheet(const CharacterPixelImage& font, int scale);

// The pixel a sheet colour stands for: alpha below 128 is transparent; otherwise a luminance
// above 170 white, below 85 black, and transparent between.
PixelCode sheetPixelCode(QRgb colour);

// The font of a sheet, each glyph pixel read at the centre of its enlarged square; nothing when
// the sheet is none of the eight sizes.
std::optional<CharacterPixelImage> fontOfSheet(const QImage& sheet);

// Reads the font of a PNG sheet file. Fails when it cannot be opened or read, is larger than
// MaximumFontSheetBytes, is not a PNG picture (Format), has a damaged header, is of the wrong
// size (WrongSize, also when the header lied), or is cut short or cannot be decoded.
FileResult readFontSheetFile(CharacterPixelImage& font, const QString& fileName);

// The sheet of the font as PNG file bytes.
QByteArray fontSheetPng(const CharacterPixelImage& font, int scale);

}  // namespace kit

/*
 * Converts a font to a sheet picture and back. Writing goes from FontSheet to PNG bytes; reading
 * checks the file's structure and size first, decodes it, and lets fontOfSheet sample one point
 * for each glyph pixel. The colours drawn are ones sheetPixelCode maps back to the same codes, so
 * a sheet written here reads back as the same font.
 */
#include "kit/font/font_sheet.h"
#include "kit/files/input_file.h"
#include "kit/font/png_structure.h"

#include <QBuffer>
#include <QImageReader>

namespace kit {

namespace {

// Differs from SheetBlack in its alpha alone, so the alpha must survive in the picture format.
constexpr QRgb SheetTransparent = qRgba(0, 0, 0, 0);
constexpr QRgb SheetWhite = qRgb(255, 255, 255);
constexpr QRgb SheetBlack = qRgb(0, 0, 0);

QRgb sheetColour(PixelCode code)
{
    switch (code) {
    case PixelCode::White:
        return SheetWhite;
    case PixelCode::Black:
        return SheetBlack;
    case PixelCode::Transparent:
        break;
    }
    return SheetTransparent;
}

FileFailure sheetFailure(FileFault fault, const QString& fileName)
{
    return {fault, FileKind::FontSheet, fileName};
}

FileFailure WrongSize(const QString& fileName, QSize size)
{
    FileFailure failure = sheetFailure(FileFault::WrongSize, fileName);
    failure.size = size;
    return failure;
}

}  // namespace

std::optional<int> fontSheetScale(QSize size)
{
    for (int scale = 1; scale <= MaximumSheetScale; ++scale)
        if (size == fontSheetSize(scale))
            return scale;
    return std::nullopt;
}

QImage FontSheet(const CharacterPixelImage& font, int scale)
{
    QImage sheet(fontSheetSize(scale), QImage::Format_ARGB32);
    for (int y = 0; y < sheet.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(sheet.scanLine(y));
        const int cellRow = y / scale / GlyphHeight;
        const int row = y / scale % GlyphHeight;
        for (int x = 0; x < sheet.width(); ++x) {
            // At scale 2, the point (30, 40) is sheet pixel (15, 20): cell column 1 and cell row
            // 1, so glyph 17, at its column 3 and row 2.
            const int glyph = cellRow * 16 + x / scale / GlyphWidth;
            line[x] = sheetColour(font[fontPixelIndex(glyph, x / scale % GlyphWidth, row)]);
        }
    }
    return sheet;
}

PixelCode sheetPixelCode(QRgb colour)
{
    // Alpha is tested first because a fully transparent pixel may have black colour values. Of the
    // opaque colours, pure blue has a luminance of 39 and becomes black, while pure red, at 87,
    // becomes transparent.
    if (qAlpha(colour) < 128)
        return PixelCode::Transparent;
    const int luminance = qGray(colour);
    if (luminance > 170)
        return PixelCode::White;
    if (luminance < 85)
        return PixelCode::Black;
    return PixelCode::Transparent;
}

std::optional<CharacterPixelImage> fontOfSheet(const QImage& sheet)
{
    const std::optional<int> sheetScale = fontSheetScale(sheet.size());
    if (!sheetScale)
        return std::nullopt;
    const int scale = *sheetScale;
    // The loop reads lines as QRgb values, which a palette or grey picture does not hold.
    const QImage argb = sheet.convertToFormat(QImage::Format_ARGB32);
    CharacterPixelImage font;
    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        const int left = glyph % 16 * GlyphWidth, top = glyph / 16 * GlyphHeight;
        for (int row = 0; row < GlyphHeight; ++row) {
            // Adding scale / 2 reaches the middle of the enlarged square: at scale 4, row 2 of
            // glyph 17 is read from line (18 + 2) * 4 + 2 = 82.
            const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine((top + row) * scale + scale / 2));
            for (int column = 0; column < GlyphWidth; ++column)
                font[fontPixelIndex(glyph, column, row)] = sheetPixelCode(line[(left + column) * scale + scale / 2]);
        }
    }
    return font;
}

FileResult readFontSheetFile(CharacterPixelImage& font, const QString& fileName)
{
    QByteArray bytes;
    if (FileResult read = readBoundedFile(bytes, fileName, MaximumFontSheetBytes, FileKind::FontSheet); !read)
        return read;
    const PngLayout layout = checkPngStructure(bytes);
    switch (layout.structure) {
    case PngStructure::NotPng:
        return sheetFailure(FileFault::Format, fileName);
    case PngStructure::DamagedHeader:
        return sheetFailure(FileFault::DamagedHeader, fileName);
    // Damage is not reported yet: the size is judged first, so a damaged file of a wrong size
    // fails as WrongSize.
    case PngStructure::Damaged:
    case PngStructure::Sound:
        break;
    }
    // The size comes from the header: a picture of any other size is never decoded.
    if (!fontSheetScale(layout.size))
        return WrongSize(fileName, layout.size);
    if (layout.structure == PngStructure::Damaged)
        return sheetFailure(FileFault::CutShort, fileName);
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file, "png");
    const QImage sheet = reader.read();
    if (sheet.isNull()) {
        FileFailure failure = sheetFailure(FileFault::Undecodable, fileName);
        failure.reason = reader.errorString();
        return failure;
    }
    const auto read = fontOfSheet(sheet);
    // Reached when the decoded picture has another size than the header gave.
    if (!read)
        return WrongSize(fileName, sheet.size());
    // The caller's font is assigned only here, so a failed read leaves it as it was.
    font = *read;
    return {};
}

QByteArray fontSheetPng(const CharacterPixelImage& font, int scale)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FontSheet(font, scale).save(&buffer, "PNG");
    return bytes;
}

}  // namespace kit

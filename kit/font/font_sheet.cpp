/*
 * Converts a font between its pixel codes and a PNG sheet. Writing goes from FontSheet, which
 * colours an enlarged picture, through FontSheetPng into PNG bytes. Reading runs the other way in
 * stages, and each must succeed before the next: a size-limited read, a check of the PNG
 * structure, the size test, decoding, and sampling by FontOfSheet. Both directions number the
 * cells alike, so a sheet that was written reads back as the same font.
 */
#include "font/font_sheet.h"
#include "files/input_file.h"
#include "font/png_structure.h"

#include <QBuffer>
#include <QImageReader>

namespace kit {

namespace {

constexpr QRgb SheetTransparent = qRgba(0, 0, 0, 0);
constexpr QRgb SheetWhite = qRgb(255, 255, 255);
constexpr QRgb SheetBlack = qRgb(0, 0, 0);

QRgb SheetColour(PixelCode code)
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

QString SizeText(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

QString WrongSizeReason(QSize size)
{
    // The first arg call fills %1 and %2 together; each later one fills the lowest marker left, so
    // the order of the calls matters.
    return QStringLiteral("the picture is %1 pixels; a font sheet is %2 pixels, or %3N x %4N with every pixel "
                          "enlarged N x N (N = 2 to %5)")
        .arg(SizeText(size), SizeText(FontSheetSize(1)))
        .arg(FontSheetSize(1).width())
        .arg(FontSheetSize(1).height())
        .arg(MaximumSheetScale);
}

}  // namespace

std::optional<int> FontSheetScale(QSize size)
{
    // Width and height must both match: 384 x 576 gives 2, while 384 x 288 gives nothing.
    for (int scale = 1; scale <= MaximumSheetScale; ++scale)
        if (size == FontSheetSize(scale))
            return scale;
    return std::nullopt;
}

QImage FontSheet(const CharacterPixelImage& font, int scale)
{
    QImage sheet(FontSheetSize(scale), QImage::Format_ARGB32);
    for (int y = 0; y < sheet.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(sheet.scanLine(y));
        // Dividing by scale first undoes the enlargement. At scale 2, y = 75 is sheet row 37,
        // which is row 1 of cell row 2.
        const int cellRow = y / scale / GlyphHeight;
        const int row = y / scale % GlyphHeight;
        for (int x = 0; x < sheet.width(); ++x) {
            const int glyph = cellRow * 16 + x / scale / GlyphWidth;
            line[x] = SheetColour(font[FontPixelIndex(glyph, x / scale % GlyphWidth, row)]);
        }
    }
    return sheet;
}

PixelCode SheetPixelCode(QRgb colour)
{
    if (qAlpha(colour) < 128)
        return PixelCode::Transparent;
    // qGray weights green most and blue least, so pure blue (39) becomes black but pure red (87)
    // transparent. The limits 85 and 170 themselves are transparent.
    const int luminance = qGray(colour);
    if (luminance > 170)
        return PixelCode::White;
    if (luminance < 85)
        return PixelCode::Black;
    return PixelCode::Transparent;
}

std::optional<CharacterPixelImage> FontOfSheet(const QImage& sheet)
{
    const std::optional<int> sheetScale = FontSheetScale(sheet.size());
    if (!sheetScale)
        return std::nullopt;
    const int scale = *sheetScale;
    // The loop below reads scan lines as 32-bit QRgb values, which holds for this format but not
    // for a palette or 16-bit picture.
    const QImage argb = sheet.convertToFormat(QImage::Format_ARGB32);
    CharacterPixelImage font;
    for (int glyph = 0; glyph < GlyphCount; ++glyph) {
        const int left = glyph % 16 * GlyphWidth, top = glyph / 16 * GlyphHeight;
        for (int row = 0; row < GlyphHeight; ++row) {
            const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine((top + row) * scale + scale / 2));
            for (int column = 0; column < GlyphWidth; ++column)
                font[FontPixelIndex(glyph, column, row)] = SheetPixelCode(line[(left + column) * scale + scale / 2]);
        }
    }
    return font;
}

std::optional<CharacterPixelImage> ReadFontSheetFile(const QString& fileName, QString& reason)
{
    std::optional<QByteArray> bytes =
        ReadBoundedFile(fileName, MaximumFontSheetBytes, QStringLiteral("a font sheet"), reason);
    if (!bytes)
        return std::nullopt;
    const PngLayout layout = CheckPngStructure(*bytes);
    switch (layout.structure) {
    case PngStructure::NotPng:
        reason = QStringLiteral("not a PNG picture");
        return std::nullopt;
    case PngStructure::DamagedHeader:
        reason = QStringLiteral("the PNG picture's header is damaged");
        return std::nullopt;
    // Damage after the header is reported only once the size is known to fit, so a damaged picture
    // of the wrong size gets the size reason.
    case PngStructure::Damaged:
    case PngStructure::Sound:
        break;
    }
    // The size comes from the header: a picture of any other size is never decoded.
    if (!FontSheetScale(layout.size)) {
        reason = WrongSizeReason(layout.size);
        return std::nullopt;
    }
    if (layout.structure == PngStructure::Damaged) {
        reason = QStringLiteral("the picture cannot be read: the PNG file is cut short or damaged");
        return std::nullopt;
    }
    // The buffer refers to the bytes without copying them, so they must outlive the reader.
    QBuffer file(&*bytes);
    file.open(QIODevice::ReadOnly);
    QImageReader reader(&file, "png");
    const QImage sheet = reader.read();
    if (sheet.isNull()) {
        reason = QStringLiteral("the picture cannot be read: %1").arg(reader.errorString());
        return std::nullopt;
    }
    auto font = FontOfSheet(sheet);
    // FontOfSheet measures the decoded picture itself, so one that differs from its header's size
    // can still fail here.
    if (!font)
        reason = WrongSizeReason(sheet.size());
    return font;
}

QByteArray FontSheetPng(const CharacterPixelImage& font, int scale)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    FontSheet(font, scale).save(&buffer, "PNG");
    return bytes;
}

}  // namespace kit

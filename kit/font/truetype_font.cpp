/*
 * Makes a font from a TrueType file by drawing the printable codes over a copy of a base font. The
 * renderer decides whether a character fits its cell; codes it cannot supply keep the base glyph
 * and are listed for keptCodesNote to report.
 */
#include "kit/font/truetype_font.h"

#include "kit/files/input_file.h"
#include "kit/font/outlined_glyphs.h"

#include <QCoreApplication>
#include <QStringList>

namespace kit {

bool isDrawnFromFontFile(int code)
{
    // These are the printable ranges of ASCII and Latin-1, where a code equals its Unicode code
    // point; this is what lets the caller pass the code straight to the renderer. Control codes,
    // such as 0x7F to 0x9F, are left out.
    return (code >= 0x20 && code <= 0x7E) || (code >= 0xA0 && code <= 0xFF);
}

std::optional<int> parseCapHeight(const QString& text)
{
    bool ok = false;
    const int height = text.toInt(&ok, 10);
    if (!ok || height < SmallestCapHeight || height > LargestCapHeight)
        return std::nullopt;
    return height;
}

FileResult fontFromTrueTypeFile(FontFromFontFile& made, const QString& fontFile, const CharacterPixelImage& base,
                                std::optional<int> capHeight)
{
    QByteArray bytes;
    if (FileResult read = readBoundedFile(bytes, fontFile, MaximumFontFileBytes, FileKind::TrueTypeFont); !read)
        return read;
    const TextGlyphRenderer renderer(bytes, capHeight);
    if (!renderer.isValid())
        return FileFailure{FileFault::Format, FileKind::TrueTypeFont, fontFile};
    // The result is first written here, after both failure returns, so a failed import leaves made
    // untouched.
    made.font = base;
    made.keptCodes.clear();
    for (int code = 0; code < GlyphCount; ++code) {
        if (!isDrawnFromFontFile(code))
            continue;
        if (const auto ink = renderer.fittedInk(char32_t(code)))
            putOutlined(made.font, code, *ink);
        else
            made.keptCodes.push_back(code);
    }
    return {};
}

QString keptCodesNote(const std::vector<int>& keptCodes)
{
    QStringList codes;
    for (int code : keptCodes)
        codes << QStringLiteral("0x%1").arg(code, 2, 16, QChar('0')).toUpper().replace("0X", "0x");
    return QCoreApplication::translate(
               "kit::Fonts", "The font has no glyph that fits a cell for %1; those codes keep the glyphs they had.")
        .arg(codes.join(", "));
}

}  // namespace kit

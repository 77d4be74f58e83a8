#include "ctl_files.h"

#include "dialogs.h"
#include "packed_glyphs.h"

#include "display/kdm_file.h"
#include "display/screen_text.h"
#include "font/font_sheet.h"
#include "font/kcm_file.h"
#include "font/truetype_font.h"
#include "files/whole_file.h"

#include <memory>

namespace ctl {

namespace {

int failure(const QString& what, const QString& reason)
{
    ui::showMessage(ui::MessageType::Error, QString(), what + ": " + reason);
    return 1;
}

// The pixels of a .kcm file read strictly, every line checked; the reader shows its own error.
std::unique_ptr<kit::CharacterPixelImage> ReadFontFile(const QString& fileName)
{
    auto packed = std::make_unique<kit::CharacterMemoryImage>();
    if (!kit::ReadCharacterMemoryFile(*packed, fileName))
        return nullptr;
    auto font = std::make_unique<kit::CharacterPixelImage>();
    for (int glyph = 0; glyph < kit::GlyphCount; ++glyph)
        for (int x = 0; x < kit::GlyphWidth; ++x)
            for (int y = 0; y < kit::GlyphHeight; ++y)
                (*font)[kit::FontPixelIndex(glyph, x, y)] = picture::PackedPixel(*packed, std::uint8_t(glyph), x, y);
    return font;
}

}  // namespace

int RunFontExport(const Request& request)
{
    const auto font = ReadFontFile(request.file);
    if (!font)
        return 1;
    if (!kit::SaveWholeFile(request.out, kit::FontSheetPng(*font, request.scale), kit::Durability::Synced)) {
        ui::showMessage(ui::MessageType::Error, QString(),
                        QString("Error - Can't save to font sheet file: %1").arg(request.out));
        return 1;
    }
    return 0;
}

int RunFontImport(const Request& request)
{
    QString reason;
    const auto font = kit::ReadFontSheetFile(request.file, reason);
    if (!font)
        return failure(request.file, reason);
    return kit::SaveCharacterPixels(*font, request.out) ? 0 : 1;
}

int RunFontFromTtf(const Request& request)
{
    const auto base = ReadFontFile(request.base.isEmpty() ? QString(kit::DefaultFontFileName) : request.base);
    if (!base)
        return 1;
    QString reason;
    const auto made = kit::FontFromTrueTypeFile(request.file, *base, reason);
    if (!made)
        return failure(request.file, reason);
    if (!made->keptCodes.empty())
        ui::showMessage(ui::MessageType::Warning, QString(), request.file + ": " + kit::KeptCodesNote(made->keptCodes));
    return kit::SaveCharacterPixels(made->font, request.out) ? 0 : 1;
}

int RunScreenFromText(const Request& request)
{
    const QString fontName = request.font.isEmpty() ? QString(kit::DefaultFontFileName) : request.font;
    if (!kit::IsScreenFontName(fontName))
        return failure(fontName, "a screen file names its font on one line");
    QString reason;
    const auto text = kit::ReadScreenTextFile(request.file, reason);
    if (!text)
        return failure(request.file, reason);
    const auto screen =
        kit::ScreenFromText(*text, request.ntsc ? kit::VideoStandard::NTSC : kit::VideoStandard::PAL, reason);
    if (!screen)
        return failure(request.file, reason);
    return kit::SaveDisplayMemory(screen->standard, fontName, screen->codes, screen->attributes, request.out) ? 0 : 1;
}

}  // namespace ctl

#include "ctl_files.h"

#include "ctl_file_messages.h"
#include "ctl_report.h"
#include "packed_glyphs.h"

#include "display/kdm_file.h"
#include "display/screen_text.h"
#include "font/default_files.h"
#include "font/font_sheet.h"
#include "font/kcm_file.h"
#include "font/truetype_font.h"
#include "files/whole_file.h"

#include <memory>

namespace ctl {

namespace {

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
    FileMessages messages;
    const auto font = ReadFontFile(request.file);
    if (!font)
        return messages.readFailure(request, {request.file});
    const kit::SaveResult saved =
        kit::SaveWholeFile(request.out, kit::FontSheetPng(*font, request.scale), kit::Durability::Synced);
    if (!saved)
        return messages.writeFailure(request, request.out, saved);
    return Success;
}

int RunFontImport(const Request& request)
{
    FileMessages messages;
    QString reason;
    const auto font = kit::ReadFontSheetFile(request.file, reason);
    if (!font)
        return Fail(request, CannotOpen, request.file, reason);
    if (!kit::SaveCharacterPixels(*font, request.out))
        return messages.writeFailure(request, request.out);
    return Success;
}

int RunFontFromTtf(const Request& request)
{
    FileMessages messages;
    const QString baseName = request.base.isEmpty() ? kit::DefaultFilePath(kit::DefaultFontFileName) : request.base;
    const auto base = ReadFontFile(baseName);
    if (!base)
        return messages.readFailure(request, {baseName});
    QString reason;
    const auto made = kit::FontFromTrueTypeFile(request.file, *base, reason, request.capHeight);
    if (!made)
        return Fail(request, CannotOpen, request.file, reason);
    if (!made->keptCodes.empty())
        Warn(request.file, kit::KeptCodesNote(made->keptCodes));
    if (!kit::SaveCharacterPixels(made->font, request.out))
        return messages.writeFailure(request, request.out);
    return Success;
}

int RunScreenFromText(const Request& request)
{
    FileMessages messages;
    const QString fontName = request.font.isEmpty() ? QString(kit::DefaultFontFileName) : request.font;
    QString reason;
    const auto text = kit::ReadScreenTextFile(request.file, reason);
    if (!text)
        return Fail(request, CannotOpen, request.file, reason);
    const auto screen =
        kit::ScreenFromText(*text, request.ntsc ? kit::VideoStandard::NTSC : kit::VideoStandard::PAL, reason);
    if (!screen)
        return Fail(request, CannotOpen, request.file, reason);
    if (!kit::SaveDisplayMemory(screen->standard, fontName, screen->codes, screen->attributes, request.out))
        return messages.writeFailure(request, request.out);
    return Success;
}

}  // namespace ctl

#include "ctl_files.h"

#include "ctl_file_failures.h"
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

// The pixels of a .kcm file read strictly, every line checked.
kit::FileResult ReadFontFile(const QString& fileName, kit::CharacterPixelImage& font)
{
    auto packed = std::make_unique<kit::CharacterMemoryImage>();
    if (kit::FileResult read = kit::ReadCharacterMemoryFile(*packed, fileName); !read)
        return read;
    for (int glyph = 0; glyph < kit::GlyphCount; ++glyph)
        for (int x = 0; x < kit::GlyphWidth; ++x)
            for (int y = 0; y < kit::GlyphHeight; ++y)
                font[kit::FontPixelIndex(glyph, x, y)] = picture::PackedPixel(*packed, std::uint8_t(glyph), x, y);
    return {};
}

}  // namespace

int RunFontExport(const Request& request)
{
    const auto font = std::make_unique<kit::CharacterPixelImage>();
    if (const kit::FileResult read = ReadFontFile(request.file, *font); !read)
        return FileFailed(request, read.failure());
    const kit::SaveResult saved =
        kit::SaveWholeFile(request.out, kit::FontSheetPng(*font, request.scale), kit::Durability::Synced);
    if (!saved)
        return FileFailed(request, kit::UnsavedFile(kit::FileKind::CharacterMemory, request.out, saved));
    return Success;
}

int RunFontImport(const Request& request)
{
    const auto font = std::make_unique<kit::CharacterPixelImage>();
    if (const kit::FileResult read = kit::ReadFontSheetFile(*font, request.file); !read)
        return FileFailed(request, read.failure());
    if (const kit::FileResult saved = kit::SaveCharacterPixels(*font, request.out); !saved)
        return FileFailed(request, saved.failure());
    return Success;
}

int RunFontFromTtf(const Request& request)
{
    const QString baseName = request.base.isEmpty() ? kit::DefaultFilePath(kit::DefaultFontFileName) : request.base;
    const auto base = std::make_unique<kit::CharacterPixelImage>();
    if (const kit::FileResult read = ReadFontFile(baseName, *base); !read)
        return FileFailed(request, read.failure());
    const auto made = std::make_unique<kit::FontFromFontFile>();
    if (const kit::FileResult read = kit::FontFromTrueTypeFile(*made, request.file, *base, request.capHeight); !read)
        return FileFailed(request, read.failure());
    if (!made->keptCodes.empty())
        Warn(request.file, kit::KeptCodesNote(made->keptCodes));
    if (const kit::FileResult saved = kit::SaveCharacterPixels(made->font, request.out); !saved)
        return FileFailed(request, saved.failure());
    return Success;
}

int RunScreenFromText(const Request& request)
{
    const QString fontName = request.font.isEmpty() ? QString(kit::DefaultFontFileName) : request.font;
    QByteArray text;
    if (const kit::FileResult read = kit::ReadScreenTextFile(text, request.file); !read)
        return FileFailed(request, read.failure());
    kit::DisplayMemoryImage screen;
    const kit::VideoStandard standard = request.ntsc ? kit::VideoStandard::NTSC : kit::VideoStandard::PAL;
    if (const kit::FileResult made = kit::ScreenFromText(screen, text, standard, request.file); !made)
        return FileFailed(request, made.failure());
    if (const kit::FileResult saved =
            kit::SaveDisplayMemory(screen.standard, fontName, screen.codes, screen.attributes, request.out);
        !saved)
        return FileFailed(request, saved.failure());
    return Success;
}

}  // namespace ctl

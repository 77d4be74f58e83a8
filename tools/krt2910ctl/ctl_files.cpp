/*
 * Makes one file from another without using the link to the kit. Each command reads its input into
 * memory, converts it and passes request.out only to the final save, so a failure before that
 * leaves the output file as it was. Failures end in fileFailed, whose result is the exit status.
 * The font export and the TrueType command share one reader of .kcm files.
 */
#include "tools/krt2910ctl/ctl_files.h"

#include "tools/krt2910ctl/ctl_file_failures.h"
#include "tools/krt2910ctl/ctl_report.h"
#include "kit/picture/packed_glyphs.h"

#include "kit/display/kdm_file.h"
#include "kit/display/screen_text.h"
#include "kit/font/default_files.h"
#include "kit/font/font_sheet.h"
#include "kit/font/kcm_file.h"
#include "kit/font/truetype_font.h"
#include "kit/files/whole_file.h"

#include <memory>

namespace ctl {

namespace {

// The pixels of a .kcm file read strictly, every line checked.
kit::FileResult readFontFile(const QString& fileName, kit::CharacterPixelImage& font)
{
    auto packed = std::make_unique<kit::CharacterMemoryImage>();
    // On failure font is left untouched, since the pixels are unpacked only after the whole file
    // was accepted.
    if (kit::FileResult read = kit::ReadCharacterMemoryFile(*packed, fileName); !read)
        return read;
    for (int glyph = 0; glyph < kit::GlyphCount; ++glyph)
        for (int x = 0; x < kit::GlyphWidth; ++x)
            for (int y = 0; y < kit::GlyphHeight; ++y)
                font[kit::fontPixelIndex(glyph, x, y)] = kit::packedPixel(*packed, std::uint8_t(glyph), x, y);
    return {};
}

}  // namespace

int runFontExport(const Request& request)
{
    const auto font = std::make_unique<kit::CharacterPixelImage>();
    if (const kit::FileResult read = readFontFile(request.file, *font); !read)
        return fileFailed(request, read.failure());
    const kit::SaveResult saved =
        kit::saveWholeFile(request.out, kit::fontSheetPng(*font, request.scale), kit::Durability::Synced);
    // saveWholeFile gives a SaveResult, which unsavedFile turns into the FileFailure that
    // fileFailed takes.
    if (!saved)
        return fileFailed(request, kit::unsavedFile(kit::FileKind::CharacterMemory, request.out, saved));
    return Success;
}

int runFontImport(const Request& request)
{
    const auto font = std::make_unique<kit::CharacterPixelImage>();
    if (const kit::FileResult read = kit::readFontSheetFile(*font, request.file); !read)
        return fileFailed(request, read.failure());
    if (const kit::FileResult saved = kit::SaveCharacterPixels(*font, request.out); !saved)
        return fileFailed(request, saved.failure());
    return Success;
}

int runFontFromTtf(const Request& request)
{
    // Without a base the path of the default font is looked up, because the file is opened here.
    // The base is read first, so a bad one ends the command before the TrueType file is used.
    const QString baseName = request.base.isEmpty() ? kit::defaultFilePath(kit::DefaultFontFileName) : request.base;
    const auto base = std::make_unique<kit::CharacterPixelImage>();
    if (const kit::FileResult read = readFontFile(baseName, *base); !read)
        return fileFailed(request, read.failure());
    const auto made = std::make_unique<kit::FontFromFontFile>();
    if (const kit::FileResult read = kit::fontFromTrueTypeFile(*made, request.file, *base, request.capHeight); !read)
        return fileFailed(request, read.failure());
    // A warning, not a failure: it is told before the save, and the command still returns Success
    // when the save works.
    if (!made->keptCodes.empty())
        Warn(request.file, kit::keptCodesNote(made->keptCodes));
    if (const kit::FileResult saved = kit::SaveCharacterPixels(made->font, request.out); !saved)
        return fileFailed(request, saved.failure());
    return Success;
}

int runScreenFromText(const Request& request)
{
    // Only passed on to the save as a name; nothing here opens the font, so the default is the
    // bare file name, without defaultFilePath.
    const QString fontName = request.font.isEmpty() ? QString(kit::DefaultFontFileName) : request.font;
    QByteArray text;
    if (const kit::FileResult read = kit::readScreenTextFile(text, request.file); !read)
        return fileFailed(request, read.failure());
    kit::DisplayMemoryImage screen;
    const kit::VideoStandard standard = request.ntsc ? kit::VideoStandard::NTSC : kit::VideoStandard::PAL;
    if (const kit::FileResult made = kit::screenFromText(screen, text, standard, request.file); !made)
        return fileFailed(request, made.failure());
    if (const kit::FileResult saved =
            kit::SaveDisplayMemory(screen.standard, fontName, screen.codes, screen.attributes, request.out);
        !saved)
        return fileFailed(request, saved.failure());
    return Success;
}

}  // namespace ctl

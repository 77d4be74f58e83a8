#pragma once

#include "kit/display/display_memory_image.h"
#include "kit/files/file_result.h"
#include "kit/font/character_images.h"
#include "kit/font/default_files.h"
#include "kit/font/kcm_file.h"

#include <QString>

#include <optional>

namespace kit {

// Each reader and writer returns what failed, and shows nothing. The readers write into their
// destination as they read, so a failure leaves what was read before it in place.

// What LoadDisplayMemory came to: the screen file's result and, once its header was read, the
// font's load (fontNamed is the name line 3 gives). A font that could not be loaded fails the
// whole load; the screen's result is then a success of its own.
struct DisplayMemoryLoad {
    FileResult screen;
    QString fontNamed;
    std::optional<DisplayFontLoad> font;

    explicit operator bool() const { return screen && font && font->result; }
};

// Reads a .kdm file into the builder's screen and loads the font it names with LoadDisplayFont.
DisplayMemoryLoad LoadDisplayMemory(DisplayMemoryImage& image, CharacterPixelImage& font, const QString& fileName);

// Reads the cells of a .kdm file (390 for NTSC, 480 for PAL; the entries after them are left as
// they were) as the chip takes them: the codes and the attribute bytes unchanged.
FileResult ReadDisplayMemoryFile(CellCodes& codes, CellAttributeBytes& attributes, const QString& fileName);

// The first three lines of a .kdm file: its standard and the font file it names.
struct DisplayMemoryHeader {
    VideoStandard standard;
    QString fontFileName;
};

// Reads the cells as ReadDisplayMemoryFile does, in the same one reading of the file, and gives
// back the file's header through header (left alone on a failure).
FileResult readDisplayMemoryScreen(CellCodes& codes, CellAttributeBytes& attributes, const QString& fileName,
                                   DisplayMemoryHeader& header);

// Writes a screen to a .kdm file; the old file is replaced only by a complete one.
FileResult SaveDisplayMemory(VideoStandard standard, const QString& fontFileName, const CellCodes& codes,
                             const CellAttributeFlags& attributes, const QString& fileName);

}  // namespace kit

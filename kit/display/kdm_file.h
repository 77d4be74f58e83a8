#pragma once

#include "display/display_memory_image.h"
#include "font/character_images.h"
#include "font/default_files.h"

#include <QString>

#include <optional>

namespace kit {

// Each reader and writer shows its own error before it returns false. The readers write into
// their destination as they read, so a failure leaves what was read before it in place.

// Reads a .kdm file into the builder's screen and loads the font it names with LoadDisplayFont;
// on success fontFileName is the name of the font file actually loaded.
bool LoadDisplayMemory(DisplayMemoryImage& image, CharacterPixelImage& font, const QString& fileName,
                       QString& fontFileName);

// Reads the cells of a .kdm file (390 for NTSC, 480 for PAL; the entries after them are left as
// they were) as the chip takes them: the codes and the attribute bytes unchanged.
bool ReadDisplayMemoryFile(CellCodes& codes, CellAttributeBytes& attributes, const QString& fileName);

// The first three lines of a .kdm file: its standard and the font file it names.
struct DisplayMemoryHeader {
    VideoStandard standard;
    QString fontFileName;
};

// Reads the cells as ReadDisplayMemoryFile does, in the same one reading of the file, and gives
// back the file's header; nothing on a failure.
std::optional<DisplayMemoryHeader> ReadDisplayMemoryScreen(CellCodes& codes, CellAttributeBytes& attributes,
                                                           const QString& fileName);

// Writes a screen to a .kdm file; the old file is replaced only by a complete one.
bool SaveDisplayMemory(VideoStandard standard, const QString& fontFileName, const CellCodes& codes,
                       const CellAttributeFlags& attributes, const QString& fileName);

}  // namespace kit

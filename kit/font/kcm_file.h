#pragma once

#include "font/character_images.h"
#include "font/default_files.h"

#include <QString>

namespace kit {

// The first token of every .kcm and .kdm file.
inline const char* const FilePartNumber = "KRT2910";

// Each reader and writer shows its own error before it returns false. A reader that fails after
// the header leaves what it decoded before the failing token in the image; one that fails at
// opening or at the header leaves the image untouched.

// Reads a .kcm file into the Character Memory File Builder's font.
bool LoadCharacterPixels(CharacterPixelImage& image, const QString& fileName);

// Reads a .kcm file into the Display Memory File Builder's font. When the file cannot be opened
// it warns and reads defaultCM.kcm instead; usedFileName is the name of the file opened.
bool LoadDisplayFont(CharacterPixelImage& image, const QString& fileName, QString& usedFileName);

// Reads a .kcm file strictly (every line eight '0' or '1' first) into the chip's packed form.
bool ReadCharacterMemoryFile(CharacterMemoryImage& image, const QString& fileName);

// Writes the builder's font to a .kcm file; the old file is replaced only by a complete one.
bool SaveCharacterPixels(const CharacterPixelImage& image, const QString& fileName);

}  // namespace kit

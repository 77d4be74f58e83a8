#pragma once

#include "kit/files/file_result.h"
#include "kit/font/character_images.h"
#include "kit/font/default_files.h"

#include <QString>

#include <optional>

namespace kit {

// The first token of every .kcm and .kdm file.
inline const char* const FilePartNumber = "KRT2910";

// Each reader and writer returns what failed, and shows nothing. A reader that fails after the
// header leaves what it decoded before the failing token in the image; one that fails at opening
// or at the header leaves the image untouched.

// Reads a .kcm file into the Character Memory File Builder's font.
FileResult LoadCharacterPixels(CharacterPixelImage& image, const QString& fileName);

// What LoadDisplayFont came to: the result of the file read, the name of the file opened, and,
// when the named file could not be opened and defaultCM.kcm was read instead, why.
struct DisplayFontLoad {
    FileResult result;
    QString usedFileName;
    std::optional<FileFailure> replaced;

    explicit operator bool() const { return bool(result); }
};

// Reads a .kcm file into the Display Memory File Builder's font. When the file cannot be opened
// it reads defaultCM.kcm instead.
DisplayFontLoad LoadDisplayFont(CharacterPixelImage& image, const QString& fileName);

// Reads a .kcm file strictly (every line eight '0' or '1' first) into the chip's packed form.
FileResult ReadCharacterMemoryFile(CharacterMemoryImage& image, const QString& fileName);

// Writes the builder's font to a .kcm file; the old file is replaced only by a complete one.
FileResult SaveCharacterPixels(const CharacterPixelImage& image, const QString& fileName);

}  // namespace kit

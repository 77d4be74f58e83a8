#pragma once

// Screens written as text: each line a row, each character the cell of its code (the character's
// Latin-1 number), cells the text leaves out blank (0x20) with no attributes.

#include "kit/display/display_memory_image.h"
#include "kit/files/file_result.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kit {

// The cell code of a character, its Latin-1 number; nothing for a character outside Latin-1.
std::optional<std::uint8_t> cellCodeOf(char32_t character);

// The most bytes of a screen text file read: far more than any screen's text takes, so a longer
// file always fails on a line it holds within them.
constexpr int MaximumScreenTextBytes = 64 * 1024;

// Makes the screen the text of the file shows. Fails on the first line at fault, which the
// failure names: beyond the standard's rows, more than 30 characters, a character outside
// Latin-1, bytes that are not UTF-8 after a UTF-8 byte order mark. The text is UTF-8 when it
// begins with the byte order mark (skipped) or is valid UTF-8, else Latin-1; lines end with LF,
// CR LF or CR alone.
FileResult screenFromText(DisplayMemoryImage& screen, const QByteArray& text, VideoStandard standard,
                          const QString& fileName);

// Reads the first MaximumScreenTextBytes of a regular file.
FileResult readScreenTextFile(QByteArray& text, const QString& fileName);

// Whether a .kdm file can name the font: a name on one line, not empty.
bool isScreenFontName(const QString& fontFileName);

}  // namespace kit

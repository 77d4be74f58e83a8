#pragma once

#include "ui/text/regular_file.h"

#include <QSize>
#include <QString>

#include <optional>

namespace kit {

struct SaveResult;

// What went wrong with a file.
enum class FileFault {
    CannotOpen,         // the system refused it: error holds errno
    NotRegular,         // a device, a FIFO or a folder, refused without being read
    CannotRead,         // the system failed a read: its text is in reason
    TooLarge,           // larger than limit: bytes of a file, or pixels of a picture's side
    Format,             // its contents are not of its kind
    VideoFormat,        // a screen whose standard is neither NTSC nor PAL
    DamagedHeader,      // a PNG picture whose header is damaged
    WrongSize,          // a picture of a size its kind never has: size holds it
    CutShort,           // a picture cut short or damaged
    Undecodable,        // a picture its decoder refused: the decoder's text is in reason
    TooManyRows,        // a text whose line is beyond the limit rows of its screen
    TooManyCharacters,  // a text whose line is longer than limit characters
    NotUtf8,            // a text marked as UTF-8 whose line is not
    NotLatin1,          // a text whose line has, at column, a character outside Latin-1
    CannotSave,         // the system's reason is in reason
};

// The kinds of files read and written, which their messages name: the kit's own, and those of
// other programs that fonts, screens and the preview are made from.
enum class FileKind { CharacterMemory, DisplayMemory, FontSheet, TrueTypeFont, ScreenText, BackgroundPicture };

// A failed read or write: what failed, on which file, and why.
struct FileFailure {
    FileFault fault;
    FileKind kind;
    QString fileName;
    int error = 0;
    QString reason{};
    // What the faults above name: the limit passed, the picture's size, the text's line and column
    // (counted from 1) and the character there.
    qint64 limit = 0;
    QSize size{};
    int line = 0;
    int column = 0;
    char32_t character = 0;

    bool operator==(const FileFailure&) const = default;
};

// The result of a read or a write: success, or the failure. A program tells the failure in its
// own words; the readers and writers never do.
class [[nodiscard]] FileResult {
public:
    FileResult() = default;
    FileResult(FileFailure failure) : failed(std::move(failure)) {}

    explicit operator bool() const { return !failed; }
    const FileFailure& failure() const { return *failed; }

private:
    std::optional<FileFailure> failed;
};

// The failure of an opening that did not give a file.
FileFailure unopenedFile(FileKind kind, const QString& fileName, ui::FileOpening opening, int error);

// The failure of a save.
FileFailure unsavedFile(FileKind kind, const QString& fileName, const SaveResult& saved);

// The system's reason of a failure that has one ("No such file or directory", "not a regular
// file", a read's or the save's reason); empty for a file whose contents were at fault.
QString systemReason(const FileFailure& failure);

}  // namespace kit

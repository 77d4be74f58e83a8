#pragma once

#include "regular_file.h"

#include <QString>

#include <optional>

namespace kit {

struct SaveResult;

// What went wrong with a file.
enum class FileFault {
    CannotOpen,   // the system refused it: error holds errno
    NotRegular,   // a device, a FIFO or a folder, refused without being read
    Format,       // its contents are not of its kind
    VideoFormat,  // a screen whose standard is neither NTSC nor PAL
    CannotSave,   // the system's reason is in reason
};

// The kinds of the kit's own files, which their messages name.
enum class FileKind { CharacterMemory, DisplayMemory };

// A failed read or write: what failed, on which file, and why.
struct FileFailure {
    FileFault fault;
    FileKind kind;
    QString fileName;
    int error = 0;
    QString reason;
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
FileFailure UnopenedFile(FileKind kind, const QString& fileName, ui::FileOpening opening, int error);

// The failure of a save.
FileFailure UnsavedFile(FileKind kind, const QString& fileName, const SaveResult& saved);

// The system's reason of a failure that has one ("No such file or directory", "not a regular
// file", the save's reason); empty for a file whose contents were at fault.
QString SystemReason(const FileFailure& failure);

}  // namespace kit

#pragma once

#include "kit/files/file_result.h"
#include "ui/text/regular_file.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kit {

using ui::FileOpening;

// Opens the named file of the kind for reading when it is a regular file. Anything else (a
// device, a FIFO, a folder) is refused without waiting, so a reader never blocks in opening it or
// reads it for ever.
FileResult openKitFile(QFile& file, const QString& fileName, FileKind kind);

// Opens as above; when it cannot, reason says why: "not a regular file" or the system's text.
bool openRegularFile(QFile& file, const QString& fileName, QString& reason);

// Reads the bytes of a regular file of the kind of at most maximumBytes. Fails as the opening
// does, with a read the system failed, or TooLarge with maximumBytes as the limit, found before
// anything is read (and again if the file grows while it is read).
FileResult readBoundedFile(QByteArray& bytes, const QString& fileName, qint64 maximumBytes, FileKind kind);

}  // namespace kit

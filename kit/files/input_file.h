#pragma once

#include "files/file_result.h"
#include "regular_file.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace kit {

using ui::FileOpening;

// Opens the named file of the kit's own kind for reading when it is a regular file. Anything else
// (a device, a FIFO, a folder) is refused without waiting, so a reader never blocks in opening it
// or reads it for ever.
FileResult OpenKitFile(QFile& file, const QString& fileName, FileKind kind);

// Opens as above; when it cannot, reason says why: "not a regular file" or the system's text.
bool OpenRegularFile(QFile& file, const QString& fileName, QString& reason);

// The bytes of a regular file of at most maximumBytes, or nothing with the reason: the opening's,
// the system's, or for a larger file "the file is larger than N MiB, more than <kind> takes",
// found before anything is read (and again if the file grows while it is read).
std::optional<QByteArray> ReadBoundedFile(const QString& fileName, qint64 maximumBytes, const QString& kind,
                                          QString& reason);

}  // namespace kit

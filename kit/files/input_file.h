#pragma once

#include "regular_file.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>

namespace kit {

using ui::FileOpening;

// Opens the named file for reading when it is a regular file. Anything else (a device, a FIFO,
// a folder) is refused without waiting, so a reader never blocks in opening it or reads it
// for ever.
FileOpening OpenRegularFile(QFile& file, const QString& fileName);

// Opens as above; when it cannot, reason says why: "not a regular file" or the system's text.
bool OpenRegularFile(QFile& file, const QString& fileName, QString& reason);

// The bytes of a regular file of at most maximumBytes, or nothing with the reason: the opening's,
// the system's, or for a larger file "the file is larger than N MiB, more than <kind> takes",
// found before anything is read (and again if the file grows while it is read).
std::optional<QByteArray> ReadBoundedFile(const QString& fileName, qint64 maximumBytes, const QString& kind,
                                          QString& reason);

// A reader's message about a file it could not open, with the reason when the file was not a
// regular one.
QString UnopenedFileMessage(const QString& message, FileOpening opening, const QString& fileName);

}  // namespace kit

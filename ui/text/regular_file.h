#pragma once

#include <QFile>
#include <QString>

namespace ui {

enum class FileOpening { Opened, Failed, NotRegular };

// Opens the named file (a name as bytes, name_bytes.h) for reading when it is a regular file.
// Anything else (a device, a FIFO, a folder) is refused without waiting, so a reader never
// blocks in opening it or reads it for ever. When the result is Failed, error holds errno's value.
FileOpening openRegularFile(QFile& file, const QString& fileName, int& error);

}  // namespace ui

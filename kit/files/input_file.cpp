/*
 * Opens regular files only and reads them up to a size limit, reporting a refusal either as a
 * FileResult or as plain text.
 */
#include "kit/files/input_file.h"

#include <cstring>
#include <QCoreApplication>

namespace kit {

FileResult openKitFile(QFile& file, const QString& fileName, FileKind kind)
{
    int error = 0;
    const FileOpening opening = ui::openRegularFile(file, fileName, error);
    if (opening == FileOpening::Opened)
        return {};
    return unopenedFile(kind, fileName, opening, error);
}

bool openRegularFile(QFile& file, const QString& fileName, QString& reason)
{
    int error = 0;
    switch (ui::openRegularFile(file, fileName, error)) {
    case FileOpening::Opened:
        return true;
    case FileOpening::NotRegular:
        reason = QCoreApplication::translate("kit::Files", "not a regular file");
        return false;
    case FileOpening::Failed:
        break;
    }
    reason = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

FileResult readBoundedFile(QByteArray& bytes, const QString& fileName, qint64 maximumBytes, FileKind kind)
{
    QFile file;
    if (FileResult opened = openKitFile(file, fileName, kind); !opened)
        return opened;
    FileFailure tooLarge{FileFault::TooLarge, kind, fileName};
    tooLarge.limit = maximumBytes;
    // Both this check and the opening come before the buffer is cleared, so a refusal at either
    // leaves the caller's bytes as they were; a later failure leaves what was read so far.
    if (file.size() > maximumBytes)
        return tooLarge;
    bytes.clear();
    bytes.reserve(int(file.size()));
    char buffer[65536];
    for (;;) {
        const qint64 count = file.read(buffer, sizeof buffer);
        if (count < 0)
            return FileFailure{FileFault::CannotRead, kind, fileName, 0, file.errorString()};
        // Zero bytes mean the end of the file, the loop's only successful way out.
        if (count == 0)
            return {};
        bytes.append(buffer, int(count));
        // The size seen at the start may be outdated, so the limit is checked after each block; at
        // most one block is held beyond it.
        if (bytes.size() > maximumBytes)
            return tooLarge;
    }
}

}  // namespace kit

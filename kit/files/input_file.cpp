#include "files/input_file.h"

#include <cstring>

namespace kit {

FileOpening OpenRegularFile(QFile& file, const QString& fileName)
{
    int error = 0;
    return ui::OpenRegularFile(file, fileName, error);
}

bool OpenRegularFile(QFile& file, const QString& fileName, QString& reason)
{
    int error = 0;
    switch (ui::OpenRegularFile(file, fileName, error)) {
    case FileOpening::Opened:
        return true;
    case FileOpening::NotRegular:
        reason = QStringLiteral("not a regular file");
        return false;
    case FileOpening::Failed:
        break;
    }
    reason = QString::fromLocal8Bit(std::strerror(error));
    return false;
}

std::optional<QByteArray> ReadBoundedFile(const QString& fileName, qint64 maximumBytes, const QString& kind,
                                          QString& reason)
{
    QFile file;
    if (!OpenRegularFile(file, fileName, reason))
        return std::nullopt;
    const QString tooLarge =
        QStringLiteral("the file is larger than %1 MiB, more than %2 takes").arg(maximumBytes >> 20).arg(kind);
    if (file.size() > maximumBytes) {
        reason = tooLarge;
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(int(file.size()));
    char buffer[65536];
    for (;;) {
        const qint64 count = file.read(buffer, sizeof buffer);
        if (count < 0) {
            reason = file.errorString();
            return std::nullopt;
        }
        if (count == 0)
            return bytes;
        bytes.append(buffer, int(count));
        if (bytes.size() > maximumBytes) {
            reason = tooLarge;
            return std::nullopt;
        }
    }
}

QString UnopenedFileMessage(const QString& message, FileOpening opening, const QString& fileName)
{
    if (opening != FileOpening::NotRegular)
        return message;
    return message + QStringLiteral("\n%1 is not a regular file.").arg(fileName);
}

}  // namespace kit

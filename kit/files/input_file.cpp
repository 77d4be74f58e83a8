#include "files/input_file.h"

#include <cstring>
#include <QCoreApplication>

namespace kit {

FileResult OpenKitFile(QFile& file, const QString& fileName, FileKind kind)
{
    int error = 0;
    const FileOpening opening = ui::OpenRegularFile(file, fileName, error);
    if (opening == FileOpening::Opened)
        return {};
    return UnopenedFile(kind, fileName, opening, error);
}

bool OpenRegularFile(QFile& file, const QString& fileName, QString& reason)
{
    int error = 0;
    switch (ui::OpenRegularFile(file, fileName, error)) {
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

std::optional<QByteArray> ReadBoundedFile(const QString& fileName, qint64 maximumBytes, const QString& kind,
                                          QString& reason)
{
    QFile file;
    if (!OpenRegularFile(file, fileName, reason))
        return std::nullopt;
    const QString tooLarge =
        QCoreApplication::translate("kit::Files", "the file is larger than %1 MiB, more than %2 takes")
            .arg(maximumBytes >> 20)
            .arg(kind);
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

}  // namespace kit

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

QString UnopenedFileMessage(const QString& message, FileOpening opening, const QString& fileName)
{
    if (opening != FileOpening::NotRegular)
        return message;
    return message + QStringLiteral("\n%1 is not a regular file.").arg(fileName);
}

}  // namespace kit

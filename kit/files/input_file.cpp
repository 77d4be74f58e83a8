#include "files/input_file.h"

#include "files/file_names.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {
namespace {

// Opens as OpenRegularFile does; error is errno's value when the result is Failed.
FileOpening OpenRegularFileNoting(QFile& file, const QString& fileName, int& error)
{
    const QByteArray name = NameBytes(fileName);
    struct stat status {};
    error = EINVAL;
    if (name.contains('\0'))
        return FileOpening::Failed;
    if (::stat(name.constData(), &status) != 0) {
        error = errno;
        return FileOpening::Failed;
    }
    if (!S_ISREG(status.st_mode))
        return FileOpening::NotRegular;
    // Not blocking, in case the name was replaced by a FIFO since it was looked at.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        error = errno;
        return FileOpening::Failed;
    }
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return FileOpening::NotRegular;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = EIO;
        ::close(descriptor);
        return FileOpening::Failed;
    }
    return FileOpening::Opened;
}

}  // namespace

FileOpening OpenRegularFile(QFile& file, const QString& fileName)
{
    int error = 0;
    return OpenRegularFileNoting(file, fileName, error);
}

bool OpenRegularFile(QFile& file, const QString& fileName, QString& reason)
{
    int error = 0;
    switch (OpenRegularFileNoting(file, fileName, error)) {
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

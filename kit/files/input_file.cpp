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

QString UnopenedFileMessage(const QString& message, FileOpening opening, const QString& fileName)
{
    if (opening != FileOpening::NotRegular)
        return message;
    return message + QStringLiteral("\n%1 is not a regular file.").arg(fileName);
}

}  // namespace kit

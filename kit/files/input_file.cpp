#include "files/input_file.h"

#include "files/file_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

FileOpening OpenRegularFile(QFile& file, const QString& fileName)
{
    const QByteArray name = NameBytes(fileName);
    struct stat status {};
    if (name.contains('\0') || ::stat(name.constData(), &status) != 0)
        return FileOpening::Failed;
    if (!S_ISREG(status.st_mode))
        return FileOpening::NotRegular;
    // Not blocking, in case the name was replaced by a FIFO since it was looked at.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return FileOpening::Failed;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return FileOpening::NotRegular;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return FileOpening::Failed;
    }
    return FileOpening::Opened;
}

QString UnopenedFileMessage(const QString& message, FileOpening opening, const QString& fileName)
{
    if (opening != FileOpening::NotRegular)
        return message;
    return message + QStringLiteral("\n%1 is not a regular file.").arg(fileName);
}

}  // namespace kit

/*
 * Checks the type of the name before opening it and of the descriptor afterwards, then hands the
 * descriptor to the QFile.
 */
#include "ui/text/regular_file.h"

#include "ui/text/name_bytes.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

FileOpening openRegularFile(QFile& file, const QString& fileName, int& error)
{
    const QByteArray name = nameBytes(fileName);
    struct stat status {};
    // Preset for a name holding a null byte, which would end the C string early: "a\0b" would open
    // "a".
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
    // The earlier check was on the name; this one is on what was really opened.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return FileOpening::NotRegular;
    }
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    // Once this succeeds the file owns the descriptor and closes it; until then each failing path
    // must close it here.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = EIO;
        ::close(descriptor);
        return FileOpening::Failed;
    }
    return FileOpening::Opened;
}

}  // namespace ui

#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

// The exclusive flag (TIOCEXCL) of the terminal under the name, read through a descriptor of its
// own: 1 or 0, or -1 with errno set when it cannot be opened (a user without root's privilege is
// kept out while the flag is set).
inline int exclusiveFlag(const QString& port)
{
    const int fd = ::open(QFile::encodeName(port).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    int exclusive = -1;
    if (::ioctl(fd, TIOCGEXCL, &exclusive) != 0)
        exclusive = -1;
    ::close(fd);
    return exclusive;
}

#pragma once

#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// A serial port where no kit answers: a pseudo-terminal whose other end only holds the line.
class SilentPort {
public:
    SilentPort()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        char name[128];
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0 && ptsname_r(master, name, sizeof name) == 0)
            portPath = QString::fromLocal8Bit(name);
    }
    ~SilentPort()
    {
        if (master >= 0)
            ::close(master);
    }
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    QString path() const { return portPath; }

private:
    int master = -1;
    QString portPath;
};

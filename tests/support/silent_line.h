#pragma once

#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

// A serial line where nothing answers: a pseudo-terminal whose other end only listens, unless the
// test makes it speak.
class SilentLine {
public:
    SilentLine()
    {
        master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        char name[128];
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0 && ptsname_r(master, name, sizeof name) == 0)
            portPath = QString::fromLocal8Bit(name);
        fcntl(master, F_SETFL, O_NONBLOCK);
    }
    ~SilentLine()
    {
        for (int fd : {master, holder})
            if (fd >= 0)
                ::close(fd);
    }
    SilentLine(const SilentLine&) = delete;
    SilentLine& operator=(const SilentLine&) = delete;

    QString path() const { return portPath; }

    // What the PC side has written so far.
    std::vector<std::uint8_t> heard()
    {
        std::vector<std::uint8_t> bytes(4096);
        const ssize_t n = ::read(master, bytes.data(), bytes.size());
        bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return bytes;
    }

    // Puts bytes on the line towards the PC.
    bool say(const std::vector<std::uint8_t>& bytes)
    {
        return ::write(master, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }

    // Opens the PC's end once more; call it before the PC opens the port, which then refuses
    // every later opener.
    bool holdPortOpen()
    {
        holder = ::open(portPath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        return holder >= 0;
    }

    // Fills the line towards the listener, which reads nothing, through the end held open: the
    // PC's next write finds no room. The terminal moves bytes on to the listener's side a little
    // later, so it is filled again until two pauses in a row free no more room.
    bool clog()
    {
        const std::vector<std::uint8_t> block(4096, 0x55);
        int fullRounds = 0;
        for (int round = 0; holder >= 0 && round < 100; ++round) {
            std::size_t taken = 0;
            for (ssize_t n; (n = ::write(holder, block.data(), block.size())) > 0;)
                taken += static_cast<std::size_t>(n);
            fullRounds = round > 0 && taken == 0 ? fullRounds + 1 : 0;
            if (fullRounds == 2)
                return true;
            usleep(50'000);
        }
        return false;
    }

private:
    int master = -1;
    int holder = -1;
    QString portPath;
};

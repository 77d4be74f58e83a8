#include "port_connection.h"

#include "port_list.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace krt {

namespace {

using Clock = std::chrono::steady_clock;

// Ten bits a byte (start, eight data bits, stop) at 19200 baud.
constexpr std::chrono::nanoseconds byteTime(10'000'000'000LL / 19200);

// Time-outs: so many milliseconds per byte, plus a constant.
constexpr int msPerByte = 2;
constexpr int msConstant = 10;

Clock::time_point deadlineFor(std::size_t count)
{
    return Clock::now() + std::chrono::milliseconds(msPerByte * static_cast<long>(count) + msConstant);
}

int msUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool configureLine(int fd)
{
    termios tio{};
    if (tcgetattr(fd, &tio) != 0)
        return false;
    cfmakeraw(&tio);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CREAD | CLOCAL;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    cfsetispeed(&tio, B19200);
    cfsetospeed(&tio, B19200);
    return tcsetattr(fd, TCSANOW, &tio) == 0;
}

// Modem lines are not there on every port (a pseudo-terminal has none): failures are ignored.
void setModemLines(int fd, int lines, bool raised)
{
    ioctl(fd, raised ? TIOCMBIS : TIOCMBIC, &lines);
}

}  // namespace

PortConnection::~PortConnection()
{
    ClosePort();
}

bool PortConnection::OpenPort(const QString& portName)
{
    ClosePort();
    const QByteArray path = PortDevicePath(portName).toLocal8Bit();
    const int opened = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0)
        return false;
    // Exclusive even for root: TIOCEXCL keeps others from opening the tty, the lock keeps out
    // every program that asks for it, whatever its privileges.
    if (flock(opened, LOCK_EX | LOCK_NB) != 0 || !isatty(opened)) {
        ::close(opened);
        return false;
    }
    ioctl(opened, TIOCEXCL);
    if (!configureLine(opened)) {
        ::close(opened);
        return false;
    }
    setModemLines(opened, TIOCM_DTR | TIOCM_RTS, true);
    tcflush(opened, TCIOFLUSH);
    fd = opened;
    name = portName;
    return true;
}

void PortConnection::ClosePort()
{
    if (fd < 0)
        return;
    setModemLines(fd, TIOCM_DTR, false);
    tcflush(fd, TCIOFLUSH);
    ::close(fd);
    fd = -1;
    name.clear();
}

long PortConnection::writeBytes(const std::uint8_t* bytes, std::size_t count)
{
    if (fd < 0)
        return -1;
    const auto deadline = deadlineFor(count);
    lineClear = std::max(lineClear, Clock::now());
    std::size_t written = 0;
    while (written < count) {
        const ssize_t n = ::write(fd, bytes + written, count - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return -1;
        const int left = msUntil(deadline);
        if (left == 0)
            break;
        pollfd p{fd, POLLOUT, 0};
        if (poll(&p, 1, left) < 0 && errno != EINTR)
            return -1;
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL))
            return -1;
    }
    tcdrain(fd);
    lineClear += byteTime * static_cast<long>(written);
    return static_cast<long>(written);
}

long PortConnection::readBytes(std::uint8_t* bytes, std::size_t asked)
{
    if (fd < 0)
        return -1;
    const auto deadline = deadlineFor(asked);
    std::size_t got = 0;
    while (got < asked) {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, msUntil(deadline));
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (ready == 0)
            break;
        if (p.revents & POLLIN) {
            const ssize_t n = ::read(fd, bytes + got, asked - got);
            if (n > 0)
                got += static_cast<std::size_t>(n);
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                return -1;
        } else if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            return -1;
        }
    }
    return static_cast<long>(got);
}

}  // namespace krt

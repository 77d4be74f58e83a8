#include "kit/link/port_connection.h"

#include "kit/link/port_list.h"
#include "kit/link/port_open_failure.h"

#include <linux/serial.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

namespace kit {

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

std::chrono::milliseconds defaultReplyDeadline()
{
    bool isNumber = false;
    const int ms = qEnvironmentVariableIntValue("KRT2910_REPLY_DEADLINE_MS", &isNumber);
    return std::chrono::milliseconds(isNumber && ms > 0 ? ms : REPLY_TIMEOUT_MS);
}

PortConnection::~PortConnection()
{
    ClosePort();
}

bool PortConnection::OpenPort(const QString& portName)
{
    ClosePort();
    const QString devicePath = portDevicePath(portName);
    auto fail = [&](int error, int opened) {
        failure = openFailureReason(error, devicePath);
        failureMayBeInUse = portMayBeInUse(error);
        if (opened >= 0)
            ::close(opened);
        return false;
    };
    const int opened = ::open(devicePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0)
        return fail(errno, opened);
    // Exclusive even for root: TIOCEXCL keeps others from opening the tty, the lock keeps out
    // every program that asks for it, whatever its privileges.
    if (flock(opened, LOCK_EX | LOCK_NB) != 0)
        return fail(errno, opened);
    if (!isatty(opened))
        return fail(ENOTTY, opened);
    if (!configureLine(opened))
        return fail(errno, opened);
    ioctl(opened, TIOCEXCL);
    setModemLines(opened, TIOCM_DTR | TIOCM_RTS, true);
    tcflush(opened, TCIOFLUSH);
    fd = opened;
    written = 0;
    name = portName;
    failure.clear();
    failureMayBeInUse = false;
    askForLowLatency();
    return true;
}

// A USB serial adapter holds received bytes back for its latency timer (16 ms on common FTDI
// chips) unless the driver is asked for low latency. Ports without the setting (a
// pseudo-terminal) refuse the request, which is ignored.
void PortConnection::askForLowLatency()
{
    serial_struct serial{};
    if (ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return;
    savedSerialFlags = serial.flags;
    serialFlagsSaved = true;
    serial.flags |= ASYNC_LOW_LATENCY;
    ioctl(fd, TIOCSSERIAL, &serial);
}

void PortConnection::restoreLatency()
{
    serial_struct serial{};
    if (serialFlagsSaved && ioctl(fd, TIOCGSERIAL, &serial) == 0) {
        serial.flags = savedSerialFlags;
        ioctl(fd, TIOCSSERIAL, &serial);
    }
    serialFlagsSaved = false;
}

void PortConnection::ClosePort()
{
    if (fd < 0)
        return;
    restoreLatency();
    setModemLines(fd, TIOCM_DTR, false);
    tcflush(fd, TCIOFLUSH);
    // The flag belongs to the terminal, not to this descriptor: left set, it would keep every
    // later program out of a terminal whose other side stays open (a pseudo-terminal).
    ioctl(fd, TIOCNXCL);
    ::close(fd);
    fd = -1;
    name.clear();
}

long PortConnection::writeBytes(const std::uint8_t* bytes, std::size_t count)
{
    if (fd < 0)
        return -1;
    const auto started = Clock::now();
    const auto limit = deadlineFor(count);
    writeGone = started + byteTime * static_cast<long>(count);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, bytes + done, count - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            written += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return -1;
        const int left = msUntil(limit);
        if (left == 0)
            return static_cast<long>(done);
        pollfd p{fd, POLLOUT, 0};
        if (poll(&p, 1, left) < 0 && errno != EINTR)
            return -1;
        if (p.revents & (POLLERR | POLLHUP | POLLNVAL))
            return -1;
    }
    return waitUntilSent(limit) ? static_cast<long>(done) : -1;
}

bool PortConnection::hungUp() const
{
    if (fd < 0)
        return false;
    pollfd p{fd, POLLOUT, 0};
    return poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR)) != 0;
}

// What tcdrain does, within a time limit: the driver's output queue is watched until it is empty.
bool PortConnection::waitUntilSent(Clock::time_point limit)
{
    for (;;) {
        int queued = 0;
        if (ioctl(fd, TIOCOUTQ, &queued) != 0)
            return false;
        if (queued <= 0)
            return true;
        const auto now = Clock::now();
        if (now >= limit)
            return false;
        std::this_thread::sleep_for(std::min<Clock::duration>(byteTime * queued, limit - now));
    }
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

void PortConnection::dropReceivedBytes()
{
    if (fd < 0)
        return;
    std::uint8_t bytes[256];
    while (::read(fd, bytes, sizeof bytes) > 0) {
    }
}

}  // namespace kit

#pragma once

// Files a user or an attacker may hand to the kit: FIFOs, devices, links, and how much a
// process has read.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace oddfiles {

// What a path is, without following a last symbolic link: 'f' regular file, 'l' link, 'p' FIFO,
// 'c' character device, 'd' folder, '-' nothing, '?' other.
inline char kindOf(const QByteArray& path)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return '-';
    if (S_ISREG(status.st_mode))
        return 'f';
    if (S_ISLNK(status.st_mode))
        return 'l';
    if (S_ISFIFO(status.st_mode))
        return 'p';
    if (S_ISCHR(status.st_mode))
        return 'c';
    return S_ISDIR(status.st_mode) ? 'd' : '?';
}

inline char kindOf(const QString& path)
{
    return kindOf(QFile::encodeName(path));
}

// The system's memory devices, made anew where a test needs one.
enum class Device {
    Null,  // as /dev/null: reads nothing, takes every write
    Zero,  // as /dev/zero: reads zeros for ever
    Full,  // as /dev/full: reads zeros, every write fails with "No space left on device"
};

// Makes the character device under the path, so a test reads or writes a device of its own and
// never the system's: a faulty save replaces only that one. False where devices cannot be made
// or opened (no privilege, a folder mounted without devices).
inline bool makeDevice(const QString& path, Device device)
{
    const unsigned minor = device == Device::Null ? 3 : device == Device::Zero ? 5 : 7;
    const QByteArray name = QFile::encodeName(path);
    if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        return false;
    const int descriptor = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

inline bool makeNullDevice(const QString& path)
{
    return makeDevice(path, Device::Null);
}

// A FIFO with a reader that takes everything written into it, on a thread of its own, so a
// writer in this process never waits for it.
class FifoReader {
public:
    explicit FifoReader(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        made = ::mkfifo(name.constData(), 0600) == 0;
        descriptor = made ? ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        if (descriptor >= 0)
            reader = std::thread([this] { drain(); });
    }
    ~FifoReader() { finish(); }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool ready() const { return descriptor >= 0; }

    // Once the writers are done: everything that came through the FIFO.
    QByteArray finish()
    {
        stopping = true;
        if (reader.joinable())
            reader.join();
        if (descriptor >= 0)
            ::close(descriptor);
        descriptor = -1;
        return received;
    }

private:
    void drain()
    {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(descriptor, buffer, sizeof buffer);
            if (n > 0) {
                received.append(buffer, int(n));
                continue;
            }
            if (stopping)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    bool made = false;
    int descriptor = -1;
    std::atomic<bool> stopping = false;
    QByteArray received;
    std::thread reader;
};

// A FIFO that holds a line of junk and a writer that keeps it open: opening it never blocks, and
// a reader that reads it meets "junk" where its header should be.
class JunkFifo {
public:
    explicit JunkFifo(const QString& path)
    {
        const QByteArray name = QFile::encodeName(path);
        if (::mkfifo(name.constData(), 0600) == 0)
            descriptor = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (descriptor >= 0 && ::write(descriptor, "junk\n", 5) != 5) {
            ::close(descriptor);
            descriptor = -1;
        }
    }
    ~JunkFifo()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    JunkFifo(const JunkFifo&) = delete;
    JunkFifo& operator=(const JunkFifo&) = delete;

    bool ready() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};

// The bytes this process has read from files, pipes and devices so far.
inline qint64 bytesReadSoFar()
{
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// Makes a file of the given size that takes no room on the disk: its bytes after the first ones
// given are zeros.
inline bool writeSparseFile(const QString& path, const QByteArray& start, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(start) == start.size() && file.resize(size);
}

}  // namespace oddfiles

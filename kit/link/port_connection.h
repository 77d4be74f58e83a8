#pragma once

#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace krt {

// The one serial connection to the kit: 19200 baud, 8N1, no flow control, DTR and RTS raised,
// opened exclusively. Reads wait at most 2 ms per byte asked for plus 10 ms.
class PortConnection {
public:
    PortConnection() = default;
    ~PortConnection();
    PortConnection(const PortConnection&) = delete;
    PortConnection& operator=(const PortConnection&) = delete;

    // Opens and configures the named port (see PortDevicePath); any port open before is closed.
    bool OpenPort(const QString& name);
    // Drops DTR, discards both queues and closes; afterwards no port is open.
    void ClosePort();

    bool isOpen() const { return fd >= 0; }
    // The name the open port was opened with; empty while none is open.
    QString portName() const { return name; }

    // Writes all bytes within the write time-out and waits until they have left; the number of
    // bytes written, or -1 when the write failed.
    long writeBytes(const std::uint8_t* bytes, std::size_t count);
    // When the bytes written so far will have crossed the line at 19200 baud, ten bits a byte.
    // A real port's drain has waited for that already; a pseudo-terminal takes the bytes at once,
    // so the time a reply is waited for counts from this moment.
    std::chrono::steady_clock::time_point writtenBytesGone() const { return lineClear; }
    // Reads until `asked` bytes came or the read time-out passed; the number of bytes read
    // (possibly 0), or -1 when the port failed or went away.
    long readBytes(std::uint8_t* bytes, std::size_t asked);

private:
    int fd = -1;
    QString name;
    std::chrono::steady_clock::time_point lineClear;
};

}  // namespace krt

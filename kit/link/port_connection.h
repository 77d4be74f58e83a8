#pragma once

#include "kit/link/link_frame.h"
#include "kit/link/reply_line.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace kit {

// REPLY_TIMEOUT_MS, or the milliseconds named in KRT2910_REPLY_DEADLINE_MS (for slow links, and
// for tests on busy machines).
std::chrono::milliseconds defaultReplyDeadline();

// The one serial connection to the kit: 19200 baud, 8N1, no flow control, DTR and RTS raised,
// opened exclusively, low latency asked of the driver. Reads wait at most 2 ms per byte asked
// for plus 10 ms; writes, with the wait until the bytes have left, as long.
class PortConnection : public ReplyLine {
public:
    PortConnection() = default;
    ~PortConnection() override;
    PortConnection(const PortConnection&) = delete;
    PortConnection& operator=(const PortConnection&) = delete;

    // Opens and configures the named port (see portDevicePath); any port open before is closed.
    bool OpenPort(const QString& name);
    // Gives the driver its old latency setting back, drops DTR, discards both queues, lets other
    // programs open the port again and closes; afterwards no port is open.
    void ClosePort();

    bool isOpen() const { return fd >= 0; }
    // Whether the open port hung up: its other side went away (a USB adapter unplugged, the
    // program holding a pseudo-terminal's other end ended). Nothing is read or written.
    bool hungUp() const;
    // The name the open port was opened with; empty while none is open.
    QString portName() const { return name; }
    // Why the last OpenPort failed, one line for the user; empty after a success.
    QString openFailure() const { return failure; }
    // Whether another program holding the port may be why the last OpenPort failed.
    bool openFailureMayBeInUse() const { return failureMayBeInUse; }

    // How long a reply may take once its request has left the line; defaultReplyDeadline unless set.
    std::chrono::milliseconds replyDeadline() const override { return deadline; }
    void setReplyDeadline(std::chrono::milliseconds limit) { deadline = limit; }

    // Writes all bytes and waits until they have left, both within the write time-out; the
    // number of bytes written, or -1 when the write or the wait failed.
    long writeBytes(const std::uint8_t* bytes, std::size_t count);
    // How many bytes were put on the line since the port was opened, for a check against what the
    // other side took in.
    std::size_t bytesWritten() const { return written; }
    // When the bytes of the last write would have left an idle line at 19200 baud, ten bits a
    // byte, counted from the start of that write. A real port's wait has seen to that already; a
    // pseudo-terminal takes the bytes at once, so the wait for a reply counts from this moment.
    Clock::time_point lastWriteGone() const override { return writeGone; }
    Clock::time_point now() const override { return Clock::now(); }
    // Reads until `asked` bytes came or the read time-out passed; the number of bytes read
    // (possibly 0), or -1 when the port failed or went away.
    long readBytes(std::uint8_t* bytes, std::size_t asked) override;
    // Reads and drops the bytes already received, without waiting for more.
    void dropReceivedBytes() override;

private:
    bool waitUntilSent(std::chrono::steady_clock::time_point limit);
    void askForLowLatency();
    void restoreLatency();

    int fd = -1;
    QString name;
    QString failure;
    bool failureMayBeInUse = false;
    std::chrono::milliseconds deadline = defaultReplyDeadline();
    std::chrono::steady_clock::time_point writeGone;
    std::size_t written = 0;
    // The driver's serial flags before low latency was asked for, when it has any.
    int savedSerialFlags = 0;
    bool serialFlagsSaved = false;
};

}  // namespace kit

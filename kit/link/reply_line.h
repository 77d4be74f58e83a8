#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace kit {

// What a reply is read from: the bytes coming in on a line, and the clock that times them. The
// serial port is one; a stand-in lets the reading of replies run without a terminal.
class ReplyLine {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~ReplyLine() = default;

    // Reads until `asked` bytes came or the read time-out passed; the number of bytes read
    // (possibly 0), or -1 when the line failed or went away.
    virtual long readBytes(std::uint8_t* bytes, std::size_t asked) = 0;
    // Reads and drops the bytes already received, without waiting for more.
    virtual void dropReceivedBytes() = 0;
    // The time now, by the line's clock.
    virtual Clock::time_point now() const = 0;
    // When the bytes of the last request will have left the line.
    virtual Clock::time_point lastWriteGone() const = 0;
    // How long a reply may take once its request has left the line.
    virtual std::chrono::milliseconds replyDeadline() const = 0;
};

}  // namespace kit

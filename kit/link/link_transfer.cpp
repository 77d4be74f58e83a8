#include "link_transfer.h"

#include "link_frame.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace krt {

bool ReadReply(PortConnection& connection, std::uint8_t* data)
{
    using Clock = std::chrono::steady_clock;
    // The kit answers once the request has crossed the line: on a real port the write has waited
    // for that, on a pseudo-terminal the wait for the reply includes it.
    const auto start = std::max(Clock::now(), connection.writtenBytesGone());
    std::vector<std::uint8_t> collected;
    for (;;) {
        std::uint8_t chunk[REPLY_SIZE];
        const long n = connection.readBytes(chunk, REPLY_SIZE);
        if (n < 0)
            return false;
        collected.insert(collected.end(), chunk, chunk + n);
        if (collected.size() >= REPLY_SIZE) {
            const LinkReply reply{collected[0], collected[1], collected[2]};
            if (!reply.valid())
                return false;
            if (data)
                *data = reply.data;
            return true;
        }
        if (Clock::now() - start > std::chrono::milliseconds(REPLY_TIMEOUT_MS))
            return false;
    }
}

bool WriteFrame(PortConnection& connection, std::span<std::uint8_t> frame, int length)
{
    FillChecksum(frame, length);
    const int encoded = StuffFrame(frame, length);
    if (!connection.isOpen())
        return false;
    return connection.writeBytes(frame.data(), static_cast<std::size_t>(encoded)) == encoded;
}

bool SendFrame(PortConnection& connection, std::span<std::uint8_t> frame, int length, std::uint8_t* data)
{
    return WriteFrame(connection, frame, length) && ReadReply(connection, data);
}

}  // namespace krt

#include "kit/link/link_transfer.h"

#include "kit/link/link_frame.h"

#include <algorithm>

namespace kit {

bool ReadReply(ReplyLine& line, std::uint8_t* data)
{
    // The kit answers once the request has crossed the line: on a real port the write has waited
    // for that, on a pseudo-terminal the wait for the reply includes it.
    const auto start = std::max(line.now(), line.lastWriteGone());
    std::uint8_t bytes[REPLY_SIZE];
    std::size_t collected = 0;
    for (;;) {
        const long n = line.readBytes(bytes + collected, REPLY_SIZE - collected);
        if (n < 0)
            return false;
        collected += static_cast<std::size_t>(n);
        if (collected == REPLY_SIZE) {
            // Bytes that came with the reply belong to no later request.
            line.dropReceivedBytes();
            const LinkReply reply{bytes[0], bytes[1], bytes[2]};
            if (!reply.valid())
                return false;
            if (data)
                *data = reply.data;
            return true;
        }
        if (line.now() - start > line.replyDeadline())
            return false;
    }
}

bool writeFrame(PortConnection& connection, std::span<std::uint8_t> frame, int length)
{
    FillChecksum(frame, length);
    const int encoded = StuffFrame(frame, length);
    if (!connection.isOpen())
        return false;
    return connection.writeBytes(frame.data(), static_cast<std::size_t>(encoded)) == encoded;
}

bool SendFrame(PortConnection& connection, std::span<std::uint8_t> frame, int length, std::uint8_t* data)
{
    return writeFrame(connection, frame, length) && ReadReply(connection, data);
}

}  // namespace kit

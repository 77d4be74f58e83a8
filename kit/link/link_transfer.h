#pragma once

#include "kit/link/port_connection.h"
#include "kit/link/reply_line.h"

#include <cstdint>
#include <span>

namespace kit {

// Waits for one LinkReply, at most the line's reply deadline after the request left the line; on
// success stores its data byte (when asked) and returns true. A malformed reply fails at once.
// Bytes received with the reply are dropped; a reply that comes later waits on the line.
bool ReadReply(ReplyLine& line, std::uint8_t* data = nullptr);

// Encodes the frame in place and writes it in one piece; false when no port is open or the write
// failed or fell short. Does not wait for the reply.
bool writeFrame(PortConnection& connection, std::span<std::uint8_t> frame, int length);

// The common transaction: checksum, stuffing, one write, then the reply.
bool SendFrame(PortConnection& connection, std::span<std::uint8_t> frame, int length, std::uint8_t* data = nullptr);

}  // namespace kit

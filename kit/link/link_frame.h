#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace kit {

constexpr std::uint8_t FRAME_START = 0xAA;
constexpr std::uint8_t ESCAPE_BYTE = 0x80;
// What follows ESCAPE_BYTE on the wire in place of FRAME_START and of ESCAPE_BYTE itself.
constexpr std::uint8_t ESCAPED_START = 0x00;
constexpr std::uint8_t ESCAPED_ESCAPE = 0x01;

constexpr std::uint8_t CMD_WRITE_REGISTER = 0x00;
constexpr std::uint8_t CMD_READ_REGISTER = 0x01;
constexpr std::uint8_t CMD_DISPLAY_MEMORY = 0x10;
constexpr std::uint8_t CMD_CHARACTER_MEMORY = 0x20;

// Every unencoded frame is shorter than this.
constexpr int MAX_MSG_SIZE = 1024;
// Start, two count bytes and the command come before the payload; the checksum follows it.
constexpr int FRAME_HEADER_SIZE = 4;

constexpr int REPLY_SIZE = 3;
constexpr int REPLY_TIMEOUT_MS = 100;

// The room an unencoded frame of the given length needs once it is encoded.
constexpr int encodedCapacity(int length)
{
    return 2 * length - 1;
}

// One request on the link: the unencoded frame, in a buffer with room for its encoded form.
template <int Length>
struct LinkFrame {
    static constexpr int length = Length;
    std::array<std::uint8_t, encodedCapacity(Length)> bytes{};
};

// The frame of a command and its payload, not yet checksummed or encoded: the start, the count of
// the bytes from the command to the end of the payload (high byte first), the command and the
// payload. The checksum is written when the frame is sent.
template <std::size_t PayloadSize>
LinkFrame<FRAME_HEADER_SIZE + PayloadSize + 1> buildFrame(std::uint8_t command,
                                                          const std::array<std::uint8_t, PayloadSize>& payload)
{
    constexpr int count = 1 + static_cast<int>(PayloadSize);
    static_assert(FRAME_HEADER_SIZE + count < MAX_MSG_SIZE);
    LinkFrame<FRAME_HEADER_SIZE + PayloadSize + 1> frame;
    frame.bytes[0] = FRAME_START;
    frame.bytes[1] = static_cast<std::uint8_t>(count >> 8);
    frame.bytes[2] = static_cast<std::uint8_t>(count & 0xFF);
    frame.bytes[3] = command;
    std::copy(payload.begin(), payload.end(), frame.bytes.begin() + FRAME_HEADER_SIZE);
    return frame;
}

// The kit's three-byte answer: start, data, and the complement of the data.
struct LinkReply {
    std::uint8_t start = 0;
    std::uint8_t data = 0;
    std::uint8_t check = 0;

    bool valid() const { return start == FRAME_START && check == static_cast<std::uint8_t>(0xFF - data); }
};

// Writes the checksum into frame[length - 1], over the bytes from index 1 to length - 2.
void FillChecksum(std::span<std::uint8_t> frame, int length);

// Encodes the frame in place and returns the encoded length. The buffer must hold
// encodedCapacity(length) bytes.
int StuffFrame(std::span<std::uint8_t> frame, int length);

}  // namespace kit

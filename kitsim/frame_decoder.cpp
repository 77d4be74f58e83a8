/*
 * Rebuilds request frames from single bytes. feed collects unescaped bytes in body, learns the
 * full length from the first two, and hands over to finish when that length is reached; abandon
 * drops a broken frame, and the bytes after it are skipped until the next start byte.
 */
#include "kitsim/frame_decoder.h"

namespace kitsim {

namespace {
constexpr std::uint8_t start = 0xAA;
constexpr std::uint8_t escape = 0x80;
// The largest count a frame can carry: the PC never sends 1024 unencoded bytes or more.
constexpr std::size_t maxCount = 1024 - 4;
}  // namespace

std::optional<DecodedFrame> FrameDecoder::feed(std::uint8_t byte)
{
    // Tested before the escapes: inside a frame this value travels as 80 00, so a bare one can
    // only be a start.
    if (byte == start) {
        if (inFrame)
            abandon();
        inFrame = true;
        escaped = false;
        body.clear();
        expected = 0;
        return std::nullopt;
    }
    if (!inFrame)
        return std::nullopt;
    std::uint8_t value = byte;
    if (escaped) {
        escaped = false;
        if (byte == 0x00) {
            value = start;
        } else if (byte == 0x01) {
            value = escape;
        } else {
            abandon();
            return std::nullopt;
        }
    } else if (byte == escape) {
        escaped = true;
        return std::nullopt;
    }
    body.push_back(value);
    if (body.size() == 2) {
        const std::size_t count = static_cast<std::size_t>(body[0]) << 8 | body[1];
        if (count < 1 || count > maxCount) {
            abandon();
            return std::nullopt;
        }
        // The count covers command and payload: a count of 3 makes 2 + 3 + 1 = 6 unescaped bytes.
        expected = 2 + count + 1;
    }
    if (expected != 0 && body.size() == expected)
        return finish();
    return std::nullopt;
}

std::optional<DecodedFrame> FrameDecoder::finish()
{
    inFrame = false;
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < body.size(); ++i)
        sum += body[i];
    // For count 00 01 and command 05 the sum is 6, so the checksum must be F9.
    if (static_cast<std::uint8_t>(0xFF - sum) != body.back()) {
        ++droppedFrames;
        return std::nullopt;
    }
    return DecodedFrame{body[2], std::vector<std::uint8_t>(body.begin() + 3, body.end() - 1)};
}

void FrameDecoder::abandon()
{
    inFrame = false;
    ++droppedFrames;
}

}  // namespace kitsim

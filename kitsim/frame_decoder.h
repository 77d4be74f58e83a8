#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace kitsim {

// A request as the kit receives it, after the escapes are undone and the checksum checked.
struct DecodedFrame {
    std::uint8_t command = 0;
    std::vector<std::uint8_t> payload;
};

// Turns the bytes of the line into frames: a frame starts at 0xAA, its length comes from the
// count field, and 80 00 / 80 01 stand for 0xAA / 0x80. Bytes outside a frame are ignored; a
// frame with a bad checksum, a bad escape or an impossible count is dropped; a start byte in
// the middle of a frame begins a new one.
class FrameDecoder {
public:
    // Takes one byte off the line; the frame it completes, if any.
    std::optional<DecodedFrame> feed(std::uint8_t byte);

    // Frames dropped so far (bad checksum, bad escape, impossible count, cut short).
    int dropped() const { return droppedFrames; }

private:
    std::optional<DecodedFrame> finish();
    void abandon();

    bool inFrame = false;
    bool escaped = false;
    // The unescaped bytes after the start byte: count (2), command, payload, checksum.
    std::vector<std::uint8_t> body;
    std::size_t expected = 0;
    int droppedFrames = 0;
};

}  // namespace kitsim

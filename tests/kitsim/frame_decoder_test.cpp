/*
 * Feeds raw line bytes to the kit's frame decoder and checks which frames come out and how many it
 * counts as dropped. The first test uses handwritten byte sequences, the second a round trip
 * through the PC's encoder. A frame on the line is 0xAA, a two-byte count, the command, the
 * payload and a checksum, with 0xAA and 0x80 after the start byte sent as 0x80 0x00 and 0x80 0x01.
 */
#include "kitsim/frame_decoder.h"
#include "kit/link/link_frame.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Seen {
    std::uint8_t command;
    Bytes payload;
    bool operator==(const Seen&) const = default;
};

// Each call starts with a new decoder, so a frame left half read by one line cannot reach the
// next.
std::vector<Seen> decode(const Bytes& line, int* dropped = nullptr)
{
    kitsim::FrameDecoder decoder;
    std::vector<Seen> frames;
    for (std::uint8_t b : line) {
        if (auto frame = decoder.feed(b))
            frames.push_back({frame->command, frame->payload});
    }
    if (dropped)
        *dropped = decoder.dropped();
    return frames;
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

const Bytes readStatus = {0xAA, 0x00, 0x02, 0x01, 0xA0, 0x5C};

TEST(KitsimDecoder, FramesOnTheLine)
{
    struct Case {
        const char* what;
        Bytes line;
        std::vector<Seen> frames;
        int dropped;
    };
    // The count covers command and payload, and the checksum is 0xFF minus the low byte of the sum
    // after the start byte, taken before escaping: for the escaped address, 0xFF - (0x02 + 0x01 +
    // 0x80) = 0x7C. Bytes outside a frame are not counted as dropped, nor is a frame that is still
    // waiting for its end.
    const Case cases[] = {
        {"read STAT", readStatus, {{0x01, {0xA0}}}, 0},
        {"escaped address", {0xAA, 0x00, 0x02, 0x01, 0x80, 0x01, 0x7C}, {{0x01, {0x80}}}, 0},
        {"escaped value", {0xAA, 0x00, 0x03, 0x00, 0x01, 0x80, 0x00, 0x51}, {{0x00, {0x01, 0xAA}}}, 0},
        {"escaped checksum", {0xAA, 0x00, 0x03, 0x00, 0x10, 0x42, 0x80, 0x00}, {{0x00, {0x10, 0x42}}}, 0},
        {"noise before and after", concat({{0x00, 0x5C, 0xFF, 0x80, 0x01}, readStatus, {0x13}}), {{0x01, {0xA0}}}, 0},
        {"bad checksum, then a good frame",
         concat({{0xAA, 0x00, 0x02, 0x01, 0xA0, 0x5D}, readStatus}),
         {{0x01, {0xA0}}},
         1},
        {"start byte inside a frame begins a new one",
         concat({{0xAA, 0x00, 0x03, 0x00}, readStatus}),
         {{0x01, {0xA0}}},
         1},
        {"bad escape", concat({{0xAA, 0x00, 0x02, 0x01, 0x80, 0x02, 0x7C}, readStatus}), {{0x01, {0xA0}}}, 1},
        {"count of zero", concat({{0xAA, 0x00, 0x00, 0xFF}, readStatus}), {{0x01, {0xA0}}}, 1},
        {"count beyond any frame", concat({{0xAA, 0x04, 0x00, 0x01}, readStatus}), {{0x01, {0xA0}}}, 1},
        {"two frames back to back", concat({readStatus, readStatus}), {{0x01, {0xA0}}, {0x01, {0xA0}}}, 0},
        {"frame cut short", {0xAA, 0x00, 0x02, 0x01}, {}, 0},
    };
    for (const auto& c : cases) {
        int dropped = 0;
        EXPECT_EQ(decode(c.line, &dropped), c.frames) << c.what;
        EXPECT_EQ(dropped, c.dropped) << c.what;
    }
}

// The PC's encoder and the kit's decoder are separate code: each checks the other.
TEST(KitsimDecoder, DecodesWhateverThePcEncodes)
{
    std::mt19937 random(2910);
    std::uniform_int_distribution<int> byte(0, 255);
    // The largest payload gives a length of MAX_MSG_SIZE - 1, the longest the encoder accepts.
    std::uniform_int_distribution<int> size(0, kit::MAX_MSG_SIZE - 6);
    for (int round = 0; round < 200; ++round) {
        Bytes payload(static_cast<std::size_t>(size(random)));
        // About a quarter of the bytes are forced to 0xAA or 0x80, so that escapes come often and
        // next to each other.
        for (auto& b : payload)
            b = static_cast<std::uint8_t>(byte(random) < 64 ? (byte(random) < 128 ? 0xAA : 0x80) : byte(random));
        const std::uint8_t command = static_cast<std::uint8_t>(byte(random));
        const int length = static_cast<int>(payload.size()) + 5;
        const int count = length - 4;
        Bytes frame = {0xAA, static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count), command};
        frame.insert(frame.end(), payload.begin(), payload.end());
        frame.resize(kit::encodedCapacity(length));
        kit::FillChecksum(frame, length);
        frame.resize(kit::StuffFrame(frame, length));
        EXPECT_EQ(decode(frame), (std::vector<Seen>{{command, payload}})) << "round " << round;
    }
}

}  // namespace

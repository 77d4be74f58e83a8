/*
 * Checks the PC's side of the link: filling in the checksum, escaping a frame for the line and
 * judging the three-byte reply. The encoder works in place, so a buffer must have room for the
 * encoded frame before it is called, and the checksum must be filled in first because it may need
 * an escape itself. Lengths or buffers outside the limits end the program, which the death tests
 * pin down by the failed condition's text.
 */
#include "kit/link/link_frame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Fills the checksum and encodes an unencoded frame whose checksum byte is still to be computed.
Bytes encode(Bytes frame, Bytes* withChecksum = nullptr)
{
    // The length is taken before the buffer grows, since the size no longer tells where the frame
    // ends afterwards.
    const int length = static_cast<int>(frame.size());
    frame.resize(kit::encodedCapacity(length));
    kit::FillChecksum(frame, length);
    // The copy has to be made here, because the next step overwrites the unencoded bytes.
    if (withChecksum)
        *withChecksum = Bytes(frame.begin(), frame.begin() + length);
    frame.resize(kit::StuffFrame(frame, length));
    return frame;
}

TEST(LinkCodec, WorkedRequests)
{
    struct Case {
        const char* what;
        Bytes unencoded;  // the last byte is the expected checksum
        Bytes wire;
    };
    const Case cases[] = {
        {"read STAT", {0xAA, 0x00, 0x02, 0x01, 0xA0, 0x5C}, {0xAA, 0x00, 0x02, 0x01, 0xA0, 0x5C}},
        {"read VM0", {0xAA, 0x00, 0x02, 0x01, 0x80, 0x7C}, {0xAA, 0x00, 0x02, 0x01, 0x80, 0x01, 0x7C}},
        {"write 0x08 to VM0", {0xAA, 0x00, 0x03, 0x00, 0x00, 0x08, 0xF4}, {0xAA, 0x00, 0x03, 0x00, 0x00, 0x08, 0xF4}},
        {"write 0xAA to VM1",
         {0xAA, 0x00, 0x03, 0x00, 0x01, 0xAA, 0x51},
         {0xAA, 0x00, 0x03, 0x00, 0x01, 0x80, 0x00, 0x51}},
        {"write 0xFF to DMDI", {0xAA, 0x00, 0x03, 0x00, 0x07, 0xFF, 0xF6}, {0xAA, 0x00, 0x03, 0x00, 0x07, 0xFF, 0xF6}},
        // Checksums that need escaping themselves: 0xFF - (0x03 + 0x10 + 0x42) = 0xAA, and 0x80.
        {"checksum 0xAA", {0xAA, 0x00, 0x03, 0x00, 0x10, 0x42, 0xAA}, {0xAA, 0x00, 0x03, 0x00, 0x10, 0x42, 0x80, 0x00}},
        {"checksum 0x80", {0xAA, 0x00, 0x03, 0x00, 0x10, 0x6C, 0x80}, {0xAA, 0x00, 0x03, 0x00, 0x10, 0x6C, 0x80, 0x01}},
    };
    for (const auto& c : cases) {
        // The expected checksum is replaced by zero, so that a match can only come from computing
        // it.
        Bytes request(c.unencoded.begin(), c.unencoded.end() - 1);
        request.push_back(0);
        Bytes filled;
        EXPECT_EQ(encode(request, &filled), c.wire) << c.what;
        EXPECT_EQ(filled, c.unencoded) << c.what;
    }
}

TEST(LinkCodec, BulkFrames)
{
    Bytes display = {0xAA, 0x03, 0xC1, 0x10};
    // The count 0x03C1 is 961, the command and 960 data bytes; with three bytes before the command
    // and the checksum after the data that makes 965. The checksum is 0xFF - (0x03 + 0xC1 + 0x10)
    // = 0x2B.
    display.resize(965, 0x00);
    Bytes filled;
    const Bytes wire = encode(display, &filled);
    EXPECT_EQ(wire.size(), 965u);
    EXPECT_EQ(filled.back(), 0x2B);

    Bytes escapes = {0xAA, 0x03, 0xC1, 0x10};
    // 960 times 0x80 is a multiple of 256, so the checksum stays 0x2B. Each data byte takes two on
    // the line: 4 + 2 * 960 + 1 = 1925.
    escapes.resize(964, 0x80);
    escapes.push_back(0);
    const Bytes escapedWire = encode(escapes, &filled);
    EXPECT_EQ(filled.back(), 0x2B);
    EXPECT_EQ(escapedWire.size(), 1925u);

    Bytes glyph = {0xAA, 0x00, 0x38, 0x20, 0x00};
    glyph.resize(60, 0x00);
    encode(glyph, &filled);
    EXPECT_EQ(filled.back(), 0xA7);
}

TEST(LinkCodec, StartByteIsAlwaysFirstAndNowhereElse)
{
    // The first byte is deliberately not 0xAA: encoding puts the start byte there whatever the
    // frame held.
    Bytes frame = {0x00, 0xAA, 0xAA, 0x80, 0x80, 0xAA, 0x00};
    const Bytes wire = encode(frame);
    EXPECT_EQ(wire.front(), 0xAA);
    EXPECT_EQ(std::count(wire.begin(), wire.end(), 0xAA), 1);
}

TEST(LinkCodec, WorstCaseFillsTheEncodedCapacity)
{
    // The checksum is not filled in, as it would replace the last 0xAA with a byte that may need
    // no escape. Every byte but the first then doubles, which gives 2 * length - 1.
    Bytes frame(kit::MAX_MSG_SIZE - 1, 0xAA);
    const int length = static_cast<int>(frame.size());
    frame.resize(kit::encodedCapacity(length), 0);
    EXPECT_EQ(kit::StuffFrame(frame, length), kit::encodedCapacity(length));
}

TEST(LinkCodec, ReplyCheck)
{
    struct Case {
        kit::LinkReply reply;
        bool valid;
    };
    // A reply is valid when it starts with 0xAA and its check byte is 0xFF minus the data: 0xFF -
    // 0x4C = 0xB3.
    const Case cases[] = {
        {{0xAA, 0x4C, 0xB3}, true}, {{0xAA, 0x4C, 0xB4}, false}, {{0xAB, 0x4C, 0xB3}, false},
        {{0xAA, 0x00, 0xFF}, true}, {{0xAA, 0xFF, 0x00}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.reply.valid(), c.valid)
            << int(c.reply.start) << ' ' << int(c.reply.data) << ' ' << int(c.reply.check);
}

TEST(LinkCodecDeathTest, LengthOutsideTheLimitsStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The buffer is large enough for either length, so only the length check can end the program.
    Bytes buffer(2 * kit::MAX_MSG_SIZE + 1);
    EXPECT_DEATH(kit::FillChecksum(buffer, 0), "length>=1.*line");
    EXPECT_DEATH(kit::StuffFrame(buffer, 0), "length>=1");
    EXPECT_DEATH(kit::FillChecksum(buffer, kit::MAX_MSG_SIZE), "length<MAX_MSG_SIZE");
    EXPECT_DEATH(kit::StuffFrame(buffer, kit::MAX_MSG_SIZE), "length<MAX_MSG_SIZE.*link_frame.cpp");
}

TEST(LinkCodecDeathTest, BufferTooSmallForTheEncodedFrameStopsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Seven bytes hold the frame itself but not its worst case of 13, and the check goes by the
    // worst case even though these zeros need no escape.
    Bytes buffer(7);
    EXPECT_DEATH(kit::StuffFrame(buffer, 7), "encodedCapacity");
}

}  // namespace

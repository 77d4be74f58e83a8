#include "tests/support/kit_on_line.h"
#include "kitsim/kit_simulator.h"
#include "kit/link/link_frame.h"
#include "kit/link/link_transfer.h"
#include "kit/link/register_map.h"
#include "kit/link/register_transactions.h"
#include "tests/support/silent_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

const std::chrono::milliseconds kitsLimit{kit::REPLY_TIMEOUT_MS};

// A display memory block of 960 bytes 0x80: 1925 bytes on the wire, a second at 19200 baud.
std::vector<std::uint8_t> escapedDisplayBlock()
{
    std::vector<std::uint8_t> frame(kit::encodedCapacity(965));
    frame[0] = kit::FRAME_START;
    frame[1] = 0x03;
    frame[2] = 0xC1;
    frame[3] = kit::CMD_DISPLAY_MEMORY;
    std::fill(frame.begin() + 4, frame.begin() + 964, 0x80);
    return frame;
}

// A kit simulator and the PC's connection to it, waiting for replies as long as given.
class LinkWire : public ::testing::Test {
protected:
    void startKit(kitsim::SimulatorOptions options = {}, std::chrono::milliseconds deadline = GenerousReplyDeadline)
    {
        kit = std::make_unique<kitsim::KitSimulator>(std::move(options));
        ASSERT_TRUE(kit->start());
        connection.setReplyDeadline(deadline);
        ASSERT_TRUE(connection.OpenPort(kit->portPath()));
    }

    // The bytes that reached the kit since the given count.
    Bytes wireSince(std::size_t from) const
    {
        const Bytes all = kit->received();
        return Bytes(all.begin() + static_cast<long>(from), all.end());
    }

    std::unique_ptr<kitsim::KitSimulator> kit;
    kit::PortConnection connection;
};

TEST_F(LinkWire, WorkedRequestsGoOutAsEncoded)
{
    startKit();
    std::uint8_t value = 0;
    struct Case {
        const char* what;
        std::function<bool()> transaction;
        Bytes wire;
    };
    const Case cases[] = {
        {"read STAT",
         [&] { return kit::ReadRegister(connection, kit::STAT, value); },
         {0xAA, 0x00, 0x02, 0x01, 0xA0, 0x5C}},
        {"read VM0",
         [&] { return kit::ReadRegister(connection, 0x80, value); },
         {0xAA, 0x00, 0x02, 0x01, 0x80, 0x01, 0x7C}},
        {"write 0x08 to VM0",
         [&] { return kit::WriteRegister(connection, kit::VM0, 0x08); },
         {0xAA, 0x00, 0x03, 0x00, 0x00, 0x08, 0xF4}},
        {"write 0xAA to VM1",
         [&] { return kit::WriteRegister(connection, kit::VM1, 0xAA); },
         {0xAA, 0x00, 0x03, 0x00, 0x01, 0x80, 0x00, 0x51}},
        {"write 0xFF to DMDI",
         [&] { return kit::WriteRegister(connection, kit::DMDI, 0xFF); },
         {0xAA, 0x00, 0x03, 0x00, 0x07, 0xFF, 0xF6}},
    };
    for (const auto& c : cases) {
        const std::size_t before = kit->received().size();
        EXPECT_TRUE(c.transaction()) << c.what;
        EXPECT_EQ(wireSince(before), c.wire) << c.what;
    }
}

TEST_F(LinkWire, EscapedAddressesValuesAndChecksumsReachTheChip)
{
    startKit();
    struct Case {
        std::uint8_t address;
        std::uint8_t value;
    };
    // 0x42 at 0x10 makes the checksum 0xAA, 0x6C makes it 0x80.
    const Case cases[] = {{kit::VM1, 0xAA}, {kit::VM1, 0x80}, {kit::RB0, 0x42}, {kit::RB0, 0x6C}, {kit::HOS, 0x3F}};
    for (const auto& c : cases) {
        ASSERT_TRUE(kit::WriteRegister(connection, c.address, c.value));
        EXPECT_EQ(kit->state().registers[c.address], c.value);
        std::uint8_t readBack = 0;
        ASSERT_TRUE(kit::ReadRegister(connection, kit::ReadAddress(c.address), readBack));
        EXPECT_EQ(readBack, c.value);
    }
    EXPECT_EQ(kit->frames().size(), 2 * std::size(cases));
}

TEST_F(LinkWire, ReadGivesTheStatusValue)
{
    kitsim::SimulatorOptions options;
    options.status = 0x4C;
    startKit(options);
    std::uint8_t value = 0;
    ASSERT_TRUE(kit::ReadRegister(connection, kit::STAT, value));
    EXPECT_EQ(value, 0x4C);
}

TEST_F(LinkWire, ReplyInTwoPiecesIsAssembled)
{
    kitsim::SimulatorOptions options;
    options.status = 0x4C;
    options.faults = {{1, kitsim::FaultKind::Split, 30}};
    startKit(options);
    std::uint8_t value = 0;
    EXPECT_TRUE(kit::ReadRegister(connection, kit::STAT, value));
    EXPECT_EQ(value, 0x4C);
}

// Replies the kit never sends on its own: the simulator stays silent on the first frame and the
// test puts the given bytes on the line before the request.
TEST_F(LinkWire, MalformedOrMissingRepliesFail)
{
    struct Case {
        const char* what;
        Bytes onTheLine;
        kitsim::FaultKind fault;
    };
    const Case cases[] = {
        {"wrong complement, even with a good reply after it",
         {0xAA, 0x4C, 0xB4, 0xAA, 0x4C, 0xB3},
         kitsim::FaultKind::Drop},
        {"leading noise", {0x00, 0xAA, 0x4C, 0xB3}, kitsim::FaultKind::Drop},
        {"no start byte", {0xAB, 0x4C, 0xB3}, kitsim::FaultKind::Drop},
        {"two bytes, then silence", {0xAA, 0x4C}, kitsim::FaultKind::Drop},
        {"silence", {}, kitsim::FaultKind::Drop},
        {"corrupted reply", {}, kitsim::FaultKind::Corrupt},
        {"reply after the time-out", {}, kitsim::FaultKind::Delay},
    };
    for (const auto& c : cases) {
        kitsim::SimulatorOptions options;
        options.status = 0x4C;
        options.faults = {{1, c.fault, 300}};
        startKit(options, kitsLimit);
        ASSERT_TRUE(kit->sendRaw(c.onTheLine) || c.onTheLine.empty()) << c.what;
        std::uint8_t value = 0x55;
        EXPECT_FALSE(kit::ReadRegister(connection, kit::STAT, value)) << c.what;
        EXPECT_EQ(value, 0) << c.what;
        connection.ClosePort();
        kit.reset();
    }
}

TEST_F(LinkWire, NothingIsSentWithoutAnOpenPort)
{
    startKit();
    connection.ClosePort();
    std::uint8_t value = 0x55;
    EXPECT_FALSE(kit::ReadRegister(connection, kit::STAT, value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(kit::WriteRegister(connection, kit::VM0, 0x08));
    EXPECT_TRUE(kit->received().empty());
}

TEST_F(LinkWire, PortVanishingMidTransactionFails)
{
    kitsim::SimulatorOptions options;
    options.faults = {{2, kitsim::FaultKind::Hangup, 0}};
    startKit(options);
    std::uint8_t value = 0;
    ASSERT_TRUE(kit::ReadRegister(connection, kit::STAT, value));
    EXPECT_FALSE(kit::ReadRegister(connection, kit::STAT, value));
    EXPECT_FALSE(kit::WriteRegister(connection, kit::VM0, 0));
}

// A pseudo-terminal takes a written frame at once, where a real port's write returns only once the
// bytes have crossed the line. The reply to a display block on a line paced at 19200 baud (a
// second on the wire) must still be accepted: its wait counts from when the block is gone.
TEST_F(LinkWire, PacedDisplayBlockIsAcknowledged)
{
    kitsim::SimulatorOptions options;
    options.paced = true;
    options.status = 0x4C;
    startKit(options, kitsLimit);
    auto frame = escapedDisplayBlock();
    ASSERT_TRUE(kit::SendFrame(connection, frame, 965));
    std::uint8_t status = 0;
    ASSERT_TRUE(kit::ReadRegister(connection, kit::STAT, status));
    EXPECT_EQ(status, 0x4C);
    EXPECT_EQ(kit->state().codes[479], 0x80);
}

// The time a request takes on the line is counted for that request alone: after a display block
// that a kit without pacing took at once (a second ahead of its line time), a reply 300 ms late is
// still refused.
TEST_F(LinkWire, AReplyMoreThanTheDeadlineLateIsRefusedOnAPacedAndAnUnpacedLine)
{
    for (const bool paced : {false, true}) {
        SCOPED_TRACE(paced ? "paced" : "unpaced");
        kitsim::SimulatorOptions options;
        options.paced = paced;
        options.status = 0x4C;
        options.faults = {{2, kitsim::FaultKind::Delay, 300}};
        startKit(options);
        auto frame = escapedDisplayBlock();
        ASSERT_TRUE(kit::SendFrame(connection, frame, 965));
        connection.setReplyDeadline(kitsLimit);
        std::uint8_t status = 0x55;
        EXPECT_FALSE(kit::ReadRegister(connection, kit::STAT, status));
        EXPECT_EQ(status, 0);
        connection.ClosePort();
        kit.reset();
    }
}

// A reply is three bytes: whatever came with it is dropped, and a reply that comes after its
// request was given up is taken as the reply to the next request.
TEST_F(LinkWire, BytesThatCameWithAReplyAreDroppedAndALateReplyAnswersTheNextRequest)
{
    kitsim::SimulatorOptions options;
    options.status = 0x4C;
    options.faults = {{1, kitsim::FaultKind::Drop, 0}, {3, kitsim::FaultKind::Delay, 300}};
    startKit(options);
    ASSERT_TRUE(kit->sendRaw({0xAA, 0x11, 0xEE, 0xAA, 0x22, 0xDD}));
    std::uint8_t value = 0;
    ASSERT_TRUE(kit::ReadRegister(connection, kit::STAT, value));
    EXPECT_EQ(value, 0x11);
    ASSERT_TRUE(kit::ReadRegister(connection, kit::STAT, value));
    EXPECT_EQ(value, 0x4C) << "the bytes after the first reply belong to no request";

    connection.setReplyDeadline(kitsLimit);
    EXPECT_FALSE(kit::ReadRegister(connection, kit::STAT, value));
    kit->setStatus(0x0A);
    connection.setReplyDeadline(GenerousReplyDeadline);
    ASSERT_TRUE(kit::ReadRegister(connection, kit::STAT, value));
    EXPECT_EQ(value, 0x4C) << "the late reply, to the request before";
}

// A write that takes fewer bytes than the frame fails at once: a reply already waiting on the
// line is not taken for this request.
TEST(LinkWriteFallsShort, TheTransactionFailsWithoutTakingAReply)
{
    SilentLine line;
    ASSERT_TRUE(line.holdPortOpen());
    kit::PortConnection connection;
    connection.setReplyDeadline(GenerousReplyDeadline);
    ASSERT_TRUE(connection.OpenPort(line.path()));
    ASSERT_TRUE(line.clog());
    ASSERT_TRUE(line.say({0xAA, 0x4C, 0xB3}));
    std::uint8_t value = 0x55;
    EXPECT_FALSE(kit::ReadRegister(connection, kit::STAT, value));
    EXPECT_EQ(value, 0);
    std::uint8_t waiting[3] = {};
    EXPECT_EQ(connection.readBytes(waiting, 3), 3) << "the reply is still on the line";
}

}  // namespace

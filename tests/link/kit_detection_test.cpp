/*
 * Runs kit detection against simulated kits and lines that never answer, first on one port and
 * then over a list of ports. The tests look at both ends: the outcome and whether the connection
 * stays open, and the bytes that reached each port.
 */
#include "tests/support/generous_reply_deadline.h"
#include "kit/link/kit_detection.h"
#include "kitsim/kit_simulator.h"
#include "tests/support/silent_line.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
const Bytes statusRead = {0xAA, 0x00, 0x02, 0x01, 0xA0, 0x5C};

// A connection that waits long enough for any kit to answer.
class PatientConnection : public kit::PortConnection {
public:
    PatientConnection() { setReplyDeadline(GenerousReplyDeadline); }
};

TEST(LinkDetection, OutcomesOnOnePort)
{
    kitsim::KitSimulator kit;
    ASSERT_TRUE(kit.start());
    SilentLine silent;
    kit::PortConnection holder;

    // Only the first reply is spoiled, so a second status read would get a good one. NoKit
    // therefore also shows that one bad reply settles the matter.
    kitsim::SimulatorOptions corrupting;
    corrupting.faults = {{1, kitsim::FaultKind::Corrupt, 0}};
    kitsim::KitSimulator corrupt(corrupting);
    ASSERT_TRUE(corrupt.start());

    kitsim::KitSimulator held;
    ASSERT_TRUE(held.start());
    // The holder keeps this port open throughout the loop, which is what makes opening it again
    // fail.
    ASSERT_TRUE(holder.OpenPort(held.portPath()));

    struct Case {
        const char* what;
        QString port;
        kit::Detection outcome;
    };
    const Case cases[] = {
        {"kit", kit.portPath(), kit::Detection::Found},
        {"nothing answers", silent.path(), kit::Detection::NoKit},
        {"bad reply", corrupt.portPath(), kit::Detection::NoKit},
        {"held elsewhere", held.portPath(), kit::Detection::CannotOpen},
        {"no such port", "/dev/pts/no-such-port", kit::Detection::CannotOpen},
    };
    for (const auto& c : cases) {
        PatientConnection connection;
        EXPECT_EQ(kit::detectKit(connection, c.port), c.outcome) << c.what;
        EXPECT_EQ(connection.isOpen(), c.outcome == kit::Detection::Found) << c.what;
    }
    // Exactly one request went out: a retry would leave the six bytes here twice.
    EXPECT_EQ(silent.heard(), statusRead);
}

TEST(LinkDetection, PortWithoutAKitIsFreeAgainAfterwards)
{
    SilentLine silent;
    PatientConnection connection;
    ASSERT_EQ(kit::detectKit(connection, silent.path()), kit::Detection::NoKit);
    // The first connection is still alive here, so the port must have been given up by detection
    // itself and not by a destructor.
    kit::PortConnection other;
    EXPECT_TRUE(other.OpenPort(silent.path()));
}

TEST(LinkDetection, AutodetectTakesTheFirstPortWithAKit)
{
    SilentLine silent;
    kitsim::KitSimulator held;
    ASSERT_TRUE(held.start());
    kit::PortConnection holder;
    ASSERT_TRUE(holder.OpenPort(held.portPath()));
    kitsim::KitSimulator first;
    kitsim::KitSimulator second;
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start());

    PatientConnection connection;
    // The order matters: every kind of port that must be passed over comes before the first kit,
    // and a second kit follows to show that the search stops.
    const QStringList ports = {"/dev/pts/no-such-port", held.portPath(), silent.path(), first.portPath(),
                               second.portPath()};
    EXPECT_EQ(kit::autodetect(connection, ports), first.portPath());
    EXPECT_TRUE(connection.isOpen());
    EXPECT_EQ(connection.portName(), first.portPath());
    EXPECT_EQ(silent.heard(), statusRead);
    EXPECT_EQ(first.frames().size(), 1u);
    EXPECT_TRUE(second.received().empty());
    // The held kit got nothing, so the search wrote no byte to a port it could not open.
    EXPECT_TRUE(held.received().empty());
}

TEST(LinkDetection, AutodetectWithoutAKitLeavesNoPortOpen)
{
    SilentLine silent;
    SilentLine otherSilent;
    for (const QStringList& ports : {QStringList{}, QStringList{silent.path(), otherSilent.path()}}) {
        // No port here has a kit, so the longer deadline would only make the test slower.
        kit::PortConnection connection;
        EXPECT_FALSE(kit::autodetect(connection, ports));
        EXPECT_FALSE(connection.isOpen());
    }
    // The request on the second port shows that the search goes on after a silent one.
    EXPECT_EQ(otherSilent.heard(), statusRead);
}

}  // namespace

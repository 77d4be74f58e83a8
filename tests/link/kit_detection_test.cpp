/*
 * Runs port detection against simulated kits, a line that never answers, a port held by another
 * connection and a path that does not exist. The tests check the outcome together with the state
 * of the port afterwards: a found kit leaves the connection open, while a failure leaves the port
 * closed. The bytes recorded at the far end show which ports were asked and how often.
 */
#include "generous_reply_deadline.h"
#include "kit_detection.h"
#include "kit_simulator.h"
#include "silent_line.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
// The last byte is 0xFF minus the sum of the bytes between it and the start byte: 0xFF - (0x00 +
// 0x02 + 0x01 + 0xA0) = 0x5C.
const Bytes statusRead = {0xAA, 0x00, 0x02, 0x01, 0xA0, 0x5C};

// A connection that waits long enough for any kit to answer.
class PatientConnection : public krt::PortConnection {
public:
    PatientConnection() { setReplyDeadline(GenerousReplyDeadline); }
};

TEST(LinkDetection, OutcomesOnOnePort)
{
    kitsim::KitSimulator kit;
    ASSERT_TRUE(kit.start());
    SilentLine silent;
    krt::PortConnection holder;

    kitsim::SimulatorOptions corrupting;
    corrupting.faults = {{1, kitsim::FaultKind::Corrupt, 0}};
    kitsim::KitSimulator corrupt(corrupting);
    ASSERT_TRUE(corrupt.start());

    kitsim::KitSimulator held;
    ASSERT_TRUE(held.start());
    ASSERT_TRUE(holder.OpenPort(held.portPath()));

    struct Case {
        const char* what;
        QString port;
        krt::Detection outcome;
    };
    const Case cases[] = {
        {"kit", kit.portPath(), krt::Detection::Found},
        {"nothing answers", silent.path(), krt::Detection::NoKit},
        {"bad reply", corrupt.portPath(), krt::Detection::NoKit},
        {"held elsewhere", held.portPath(), krt::Detection::CannotOpen},
        {"no such port", "/dev/pts/no-such-port", krt::Detection::CannotOpen},
    };
    for (const auto& c : cases) {
        // A fresh connection for each case keeps the port opened by a Found case out of the next
        // one.
        PatientConnection connection;
        EXPECT_EQ(krt::DetectKit(connection, c.port), c.outcome) << c.what;
        EXPECT_EQ(connection.isOpen(), c.outcome == krt::Detection::Found) << c.what;
    }
    // Equality with a single request also shows that detection does not repeat it on silence.
    EXPECT_EQ(silent.heard(), statusRead);
}

TEST(LinkDetection, PortWithoutAKitIsFreeAgainAfterwards)
{
    SilentLine silent;
    PatientConnection connection;
    ASSERT_EQ(krt::DetectKit(connection, silent.path()), krt::Detection::NoKit);
    krt::PortConnection other;
    // The first connection is still alive here, so this open succeeds only if DetectKit itself
    // released the port.
    EXPECT_TRUE(other.OpenPort(silent.path()));
}

TEST(LinkDetection, AutodetectTakesTheFirstPortWithAKit)
{
    SilentLine silent;
    kitsim::KitSimulator held;
    ASSERT_TRUE(held.start());
    krt::PortConnection holder;
    ASSERT_TRUE(holder.OpenPort(held.portPath()));
    kitsim::KitSimulator first;
    kitsim::KitSimulator second;
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start());

    PatientConnection connection;
    // The order matters: three ports that fail in different ways come before the first kit, and
    // the second kit shows that the search stops.
    const QStringList ports = {"/dev/pts/no-such-port", held.portPath(), silent.path(), first.portPath(),
                               second.portPath()};
    EXPECT_EQ(krt::Autodetect(connection, ports), first.portPath());
    EXPECT_TRUE(connection.isOpen());
    EXPECT_EQ(connection.portName(), first.portPath());
    EXPECT_EQ(silent.heard(), statusRead);
    EXPECT_EQ(first.frames().size(), 1u);
    EXPECT_TRUE(second.received().empty());
    EXPECT_TRUE(held.received().empty());
}

TEST(LinkDetection, AutodetectWithoutAKitLeavesNoPortOpen)
{
    SilentLine silent;
    SilentLine otherSilent;
    for (const QStringList& ports : {QStringList{}, QStringList{silent.path(), otherSilent.path()}}) {
        krt::PortConnection connection;
        EXPECT_FALSE(krt::Autodetect(connection, ports));
        EXPECT_FALSE(connection.isOpen());
    }
    // This port is last in the list, so the request heard here proves the search went on after the
    // first silent port.
    EXPECT_EQ(otherSilent.heard(), statusRead);
}

}  // namespace

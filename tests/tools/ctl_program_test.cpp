#include "ctl_process.h"
#include "kit_simulator.h"
#include "port_connection.h"

#include <QFile>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

kitsim::SimulatorOptions withStatus(std::uint8_t status)
{
    kitsim::SimulatorOptions options;
    options.status = status;
    return options;
}

TEST(ToolsCtl, ReadsRegistersInEveryNumberForm)
{
    kitsim::KitSimulator kit(withStatus(0x4C));
    ASSERT_TRUE(kit.start());
    for (const char* address : {"0xA0", "$a0", "xA0", "160"}) {
        const ProgramRun result = RunCtl({"--port", kit.portPath(), "read", address});
        EXPECT_EQ(result.exitCode, 0) << address << result.err.toStdString();
        EXPECT_EQ(result.out.toStdString(), "0x4C\n") << address;
    }
    kit.setStatus(0x0A);
    EXPECT_EQ(RunCtl({"--port=" + kit.portPath(), "read", "0xa0"}).out.toStdString(), "0x0A\n");
}

TEST(ToolsCtl, WritesARegister)
{
    kitsim::KitSimulator kit;
    ASSERT_TRUE(kit.start());
    const ProgramRun result = RunCtl({"--port", kit.portPath(), "write", "0x01", "$AA"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(kit.state().registers[0x01], 0xAA);
    EXPECT_EQ(RunCtl({"--port", kit.portPath(), "read", "0x81"}).out.toStdString(), "0xAA\n");
}

TEST(ToolsCtl, DetectsTheKitOnTheGivenPort)
{
    kitsim::KitSimulator kit;
    ASSERT_TRUE(kit.start());
    const ProgramRun result = RunCtl({"--port", kit.portPath(), "detect"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, kit.portPath() + "\n");
}

// This test program's name, as the system shows it beside its process number.
QString testProgram()
{
    QFile comm(QString("/proc/%1/comm").arg(getpid()));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll().trimmed()) : QString();
}

TEST(ToolsCtl, FailuresGiveTheMessageAndStatusOne)
{
    kitsim::SimulatorOptions dropping;
    dropping.faults = {{1, kitsim::FaultKind::Drop, 0}};
    kitsim::KitSimulator silent(dropping);
    ASSERT_TRUE(silent.start());
    kitsim::KitSimulator held;
    ASSERT_TRUE(held.start());
    krt::PortConnection holder;
    ASSERT_TRUE(holder.OpenPort(held.portPath()));

    struct Case {
        QStringList arguments;
        QString message;
    };
    const Case cases[] = {
        {{"--port", silent.portPath(), "detect"},
         "The Torva KRT2910EVKit could not be found on port " + silent.portPath() + ".\n\nMake certain:\n"},
        {{"--port", held.portPath(), "read", "0xA0"},
         "Could not open port " + held.portPath() +
             ".\n\nMake certain:\n     1. Another application is not using the serial port\n\n"
             "The port is in use by another program: " + testProgram() + QString(" (process %1).").arg(getpid())},
        {{"--port", "/dev/pts/no-such-port", "detect"},
         "Could not open port /dev/pts/no-such-port.\n\nMake certain:\n     1. Another application is not using the "
         "serial port\n\nNo such device: see /dev/serial/by-id and dmesg for the names of the ports present."},
    };
    for (const auto& c : cases) {
        const ProgramRun result = RunCtl(c.arguments, KitsReplyLimit);
        EXPECT_EQ(result.exitCode, 1) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
    }
    EXPECT_TRUE(held.received().empty());
}

TEST(ToolsCtl, TransactionFailureNamesTheRegister)
{
    kitsim::SimulatorOptions options;
    options.faults = {{1, kitsim::FaultKind::Corrupt, 0}, {2, kitsim::FaultKind::Drop, 0}};
    kitsim::KitSimulator kit(options);
    ASSERT_TRUE(kit.start());
    const ProgramRun read = RunCtl({"--port", kit.portPath(), "read", "0xA0"}, KitsReplyLimit);
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_TRUE(read.err.contains("Error Reading from Register 0xA0.\n\nMake certain:\n")) << read.err.toStdString();
    const ProgramRun write = RunCtl({"--port", kit.portPath(), "write", "0x0C", "0x2D"}, KitsReplyLimit);
    EXPECT_EQ(write.exitCode, 1);
    EXPECT_TRUE(write.err.contains("Error Writing to Register 0x0C.")) << write.err.toStdString();
}

TEST(ToolsCtl, BadArgumentsGiveTheUsageAndStatusTwo)
{
    for (const QStringList& arguments :
         {QStringList{}, QStringList{"read"}, QStringList{"read", "0x100"}, QStringList{"write", "1"},
          QStringList{"--port"}, QStringList{"frob"}}) {
        const ProgramRun result = RunCtl(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.startsWith("usage: krt2910ctl")) << result.err.toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
}

}  // namespace

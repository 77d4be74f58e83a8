/*
 * Runs krt2910ctl as a separate process and checks its exit status, standard output and standard
 * error. Where a kit is needed, a test starts a KitSimulator, passes its portPath() to runCtl and
 * compares the text printed, or the registers left in the simulator, with what it expects. Status
 * 1 stands for a kit that does not answer, 2 for wrong arguments and 3 for a port that cannot be
 * opened. Runs in which a reply is meant to go missing pass KitsReplyLimit, to keep the wait
 * short.
 */
#include "tests/tools/ctl_process.h"
#include "tests/support/exclusive_flag.h"
#include "kitsim/kit_simulator.h"
#include "kit/link/port_connection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The status given is what a read of 0xA0 returns in these tests; the other options keep their
// defaults.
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
    // Four spellings of one address: 0xA0 is 10 * 16 = 160, so each must reach the same register.
    for (const char* address : {"0xA0", "$a0", "xA0", "160"}) {
        const ProgramRun result = runCtl({"--port", kit.portPath(), "read", address});
        EXPECT_EQ(result.exitCode, 0) << address << result.err.toStdString();
        EXPECT_EQ(result.out.toStdString(), "0x4C\n") << address;
    }
    // Changed while the kit runs, so the next output must come from a fresh read. 0x0A also pins
    // the leading zero of the two-digit form, and the call covers --port= joined to its value.
    kit.setStatus(0x0A);
    EXPECT_EQ(runCtl({"--port=" + kit.portPath(), "read", "0xa0"}).out.toStdString(), "0x0A\n");
}

// A port name with a slash is a path, relative or not, as the help says: a link to the kit's
// terminal in the working folder is opened. Each run leaves the terminal free for the next program.
TEST(ToolsCtl, ARelativePortPathIsOpenedAndLeftFree)
{
    kitsim::KitSimulator kit(withStatus(0x4C));
    ASSERT_TRUE(kit.start());
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::link(kit.portPath(), folder.filePath("kitlink")));
    // Both names resolve only from the working folder handed to runCtl. The second climbs out and
    // comes back in by the folder's own name: for /tmp/abc it is ../abc/kitlink.
    for (const QString& port : {QString("./kitlink"), QString("../%1/kitlink").arg(QDir(folder.path()).dirName())}) {
        const ProgramRun result = runCtl({"--port", port, "read", "0xA0"}, folder.path());
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(result.out.toStdString(), "0x4C\n") << port.toStdString();
        // Checked after each run, because a terminal left exclusive would refuse the next program
        // that opens it.
        EXPECT_EQ(exclusiveFlag(kit.portPath()), 0) << port.toStdString();
    }
}

TEST(ToolsCtl, WritesARegister)
{
    kitsim::KitSimulator kit;
    ASSERT_TRUE(kit.start());
    const ProgramRun result = runCtl({"--port", kit.portPath(), "write", "0x01", "$AA"});
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(kit.state().registers[0x01], 0xAA);
    // A register is read at its write address plus 0x80: what went to 0x01 comes back from 0x81.
    EXPECT_EQ(runCtl({"--port", kit.portPath(), "read", "0x81"}).out.toStdString(), "0xAA\n");
}

TEST(ToolsCtl, DetectsTheKitOnTheGivenPort)
{
    kitsim::KitSimulator kit;
    ASSERT_TRUE(kit.start());
    const ProgramRun result = runCtl({"--port", kit.portPath(), "detect"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, kit.portPath() + "\n");
}

// This test program's name, as the system shows it beside its process number.
QString testProgram()
{
    // Linux cuts the name in comm to 15 characters and ends it with a newline, so a longer program
    // name would not match if taken from the command line. If the file cannot be opened the name
    // is empty.
    QFile comm(QString("/proc/%1/comm").arg(getpid()));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll().trimmed()) : QString();
}

// Each failure is one line on standard error, "krt2910ctl: what: reason", with the exit status
// that tells it apart; nothing on standard output.
TEST(ToolsCtl, FailuresAreOneLineWithTheirStatus)
{
    kitsim::SimulatorOptions dropping;
    // Faults count frames from 1: the reply to the first frame is dropped.
    dropping.faults = {{1, kitsim::FaultKind::Drop, 0}};
    kitsim::KitSimulator silent(dropping);
    ASSERT_TRUE(silent.start());
    kitsim::KitSimulator held;
    ASSERT_TRUE(held.start());
    // This test process itself holds the port, so the messages must name it and its process
    // number. The holder has to outlive the runs.
    kit::PortConnection holder;
    ASSERT_TRUE(holder.OpenPort(held.portPath()));
    QTemporaryFile plainFile;
    // QTemporaryFile has no file name until it is opened, and the cases below need one.
    ASSERT_TRUE(plainFile.open());

    struct Case {
        QStringList arguments;
        int exitCode;
        QString line;
    };
    // The second case also puts --port after the command, which must work as well as before it.
    const Case cases[] = {
        {{"--port", silent.portPath(), "detect"}, 1, silent.portPath() + ": the kit did not answer"},
        {{"read", "0xA0", "--port", held.portPath()},
         3,
         held.portPath() + ": The port is in use by another program: " + testProgram() +
             QString(" (process %1)").arg(getpid())},
        {{"--port", "/dev/pts/no-such-port", "detect"},
         3,
         "/dev/pts/no-such-port: No such device: see /dev/serial/by-id and dmesg for the names of the ports present"},
        {{"--port", plainFile.fileName(), "detect"},
         3,
         plainFile.fileName() + ": Not a terminal: this is not a serial port"},
    };
    for (const auto& c : cases) {
        const ProgramRun result = runCtl(c.arguments, KitsReplyLimit);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
        EXPECT_EQ(result.err, "krt2910ctl: " + c.line + "\n");
    }
    // The refused run must not have sent a single byte to a port another program holds.
    EXPECT_TRUE(held.received().empty());
}

// Without --port every port listed is tried; when none of them can be opened, each says why on a
// line of its own, and the status is 3, as for one port that cannot be opened.
TEST(ToolsCtl, DetectWhereNoPortOpensIsStatusThree)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir root(folder.path());
    // The empty sys and dev trees stand in for the machine's own, so that real ports do not add
    // lines to the output.
    ASSERT_TRUE(root.mkpath("sys/class/tty") && root.mkpath("dev") && root.mkdir("folder"));
    QFile plain(root.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Mode 0600 lets the owner open the FIFO, so the reason reported is its kind and not a lack of
    // permission.
    ASSERT_EQ(mkfifo(QFile::encodeName(root.filePath("fifo")).constData(), 0600), 0);
    // The order matters: the expected lines below index this list. "missing" is never created.
    const QStringList ports = {root.filePath("plain"), root.filePath("fifo"), root.filePath("folder"),
                               root.filePath("missing")};
    // Must live until runCtl returns, as the child inherits these variables; runCtl adds the reply
    // deadline in a scope of its own.
    ScopedEnvironment environment;
    environment.set("KRT2910_SYSFS_ROOT", QFile::encodeName(root.filePath("sys")));
    environment.set("KRT2910_DEVICE_FOLDER", QFile::encodeName(root.filePath("dev")));
    environment.set("KRT2910_PORTS", QFile::encodeName(ports.join(':')));

    const ProgramRun result = runCtl({"detect"}, KitsReplyLimit);
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(result.err, "krt2910ctl: " + ports[0] + ": Not a terminal: this is not a serial port\n" +
                              "krt2910ctl: " + ports[1] + ": Not a terminal: this is not a serial port\n" +
                              "krt2910ctl: " + ports[2] + ": Is a directory\n" + "krt2910ctl: " + ports[3] +
                              ": No such device: see /dev/serial/by-id and dmesg for the names of the ports present\n" +
                              "krt2910ctl: serial ports: none could be opened\n");
}

// --verbose adds the kit program's whole message, check-list and all, after the line.
TEST(ToolsCtl, VerboseAddsTheCheckList)
{
    kitsim::KitSimulator held;
    ASSERT_TRUE(held.start());
    kit::PortConnection holder;
    ASSERT_TRUE(holder.OpenPort(held.portPath()));
    const ProgramRun result = runCtl({"--verbose", "--port", held.portPath(), "detect"});
    EXPECT_EQ(result.exitCode, 3);
    // Each arg() binds only to the literal just before it, so a percent sign in a path or program
    // name is never taken for a placeholder.
    EXPECT_EQ(result.err, "krt2910ctl: " + held.portPath() + ": The port is in use by another program: " +
                              testProgram() + QString(" (process %1)\n").arg(getpid()) + "Could not open port " +
                              held.portPath() + ".\n\nThe port is in use by another program: " + testProgram() +
                              QString(" (process %1).\n\nMake certain:\n     1. Another application is not "
                                      "using the serial port\n")
                                  .arg(getpid()));
}

TEST(ToolsCtl, TransactionFailureNamesTheRegister)
{
    kitsim::SimulatorOptions options;
    // Frame numbers run on across programs: the read is frame 1 and gets a corrupt reply, the
    // write is frame 2 and gets none. Both are reported as no answer.
    options.faults = {{1, kitsim::FaultKind::Corrupt, 0}, {2, kitsim::FaultKind::Drop, 0}};
    kitsim::KitSimulator kit(options);
    ASSERT_TRUE(kit.start());
    const ProgramRun read = runCtl({"--port", kit.portPath(), "read", "0xA0"}, KitsReplyLimit);
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_EQ(read.err, "krt2910ctl: read 0xA0: the kit did not answer\n");
    const ProgramRun write = runCtl({"--port", kit.portPath(), "-v", "write", "0x0C", "0x2D"}, KitsReplyLimit);
    EXPECT_EQ(write.exitCode, 1);
    // Only the start is compared, which leaves the check-list's items free to change.
    EXPECT_TRUE(write.err.startsWith("krt2910ctl: write 0x0C: the kit did not answer\n"
                                     "Error Writing to Register 0x0C.\n\nMake certain:\n"))
        << write.err.toStdString();
}

TEST(ToolsCtl, UsageErrorsSayWhatWasWrongAndStatusTwo)
{
    struct Case {
        QStringList arguments;
        const char* line;
    };
    // No kit is started, as the arguments alone are at fault. 0x100 is 256, the first value past
    // the range.
    const Case cases[] = {
        {{}, "no command given"},
        {{"read"}, "read: missing ADDR"},
        {{"read", "0x100"}, "read: '0x100' is not a number from 0 to 255"},
        {{"write", "1"}, "write: missing VALUE"},
        {{"--port"}, "--port: needs a value"},
        {{"frob"}, "frob: unknown command"},
    };
    for (const auto& c : cases) {
        const ProgramRun result = runCtl(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << c.arguments.join(' ').toStdString();
        // The std::string comes first because two plain character pointers cannot be added.
        EXPECT_EQ(result.err.toStdString(), std::string("krt2910ctl: ") + c.line + "\nTry 'krt2910ctl --help'.\n");
        EXPECT_TRUE(result.out.isEmpty());
    }
}

TEST(ToolsCtl, HelpAndVersionOnStandardOutput)
{
    const ProgramRun help = runCtl({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: krt2910ctl")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("Exit status:"));
    EXPECT_TRUE(help.err.isEmpty());
    const ProgramRun version = runCtl({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // KRT2910_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(version.out, "krt2910ctl " KRT2910_VERSION "\n");
}

}  // namespace

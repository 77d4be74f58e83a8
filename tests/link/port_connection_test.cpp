/*
 * Runs a serial connection against a simulated kit started anew for each fixture test, and checks
 * who may open the port, what settings it gets and what is left behind when it closes. Several
 * tests open the simulator's port with one connection and then look at it from a second one, or
 * from a plain descriptor. Two further tests need no simulator: they hand error codes and a lock
 * listing straight to the functions that explain a failed open.
 */
#include "tests/support/exclusive_flag.h"
#include "tests/support/kit_on_line.h"
#include "kitsim/kit_simulator.h"
#include "kit/link/port_open_failure.h"
#include "kit/link/register_map.h"
#include "kit/link/register_transactions.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

class LinkPort : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(kit.start()); }

    kitsim::KitSimulator kit;
};

TEST_F(LinkPort, PortHeldOpenElsewhereCannotBeOpened)
{
    kit::PortConnection holder;
    kit::PortConnection other;
    ASSERT_TRUE(holder.OpenPort(kit.portPath()));
    EXPECT_FALSE(other.OpenPort(kit.portPath()));
    EXPECT_FALSE(other.isOpen());
    holder.ClosePort();
    EXPECT_TRUE(other.OpenPort(kit.portPath()));
}

// The flag belongs to the terminal, not to the descriptor: unless the port clears it on closing,
// it outlives the program, and every later one that is not root is told the port is in use.
TEST_F(LinkPort, ClosingThePortLetsTheNextProgramIn)
{
    {
        // The inner scope ends the connection's life while its port is open, so the last check
        // covers the destructor and the one before it ClosePort.
        kit::PortConnection connection;
        ASSERT_TRUE(connection.OpenPort(kit.portPath()));
        const int whileOpen = exclusiveFlag(kit.portPath());
        // Linux refuses a second open of an exclusive terminal with EBUSY unless the caller is
        // privileged. An ordinary user thus sees -1 here and root sees 1, and either answer shows
        // that the flag is set.
        if (whileOpen == -1)
            EXPECT_EQ(errno, EBUSY);
        else
            EXPECT_EQ(whileOpen, 1);
        connection.ClosePort();
        EXPECT_EQ(exclusiveFlag(kit.portPath()), 0) << std::strerror(errno);
        ASSERT_TRUE(connection.OpenPort(kit.portPath()));
    }
    EXPECT_EQ(exclusiveFlag(kit.portPath()), 0) << "closed at the end of the connection " << std::strerror(errno);
}

TEST_F(LinkPort, OpensWithTheKitsLineSettings)
{
    kit::PortConnection connection;
    ASSERT_TRUE(connection.OpenPort(kit.portPath()));
    // O_NOCTTY keeps the terminal from becoming the test's controlling terminal, and O_NONBLOCK
    // keeps the open from waiting for a carrier. An open refused by the exclusive flag skips the
    // test.
    const int fd = ::open(kit.portPath().toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        GTEST_SKIP() << "the terminal's settings cannot be read from a second descriptor here";
    termios tio{};
    ASSERT_EQ(tcgetattr(fd, &tio), 0);
    ::close(fd);
    EXPECT_EQ(cfgetospeed(&tio), speed_t(B19200));
    EXPECT_EQ(cfgetispeed(&tio), speed_t(B19200));
    EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    // With IXON the terminal would take the bytes 0x11 and 0x13 out of the input as flow control,
    // and a register value may be either.
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO), 0u);
}

TEST_F(LinkPort, OpeningAgainReplacesTheOpenPort)
{
    kit::PortConnection connection;
    connection.setReplyDeadline(GenerousReplyDeadline);
    ASSERT_TRUE(connection.OpenPort(kit.portPath()));
    // No ClosePort in between: the second open has to give up the first one's hold on the port, or
    // it would shut itself out.
    ASSERT_TRUE(connection.OpenPort(kit.portPath()));
    std::uint8_t value = 0;
    EXPECT_TRUE(kit::ReadRegister(connection, kit::STAT, value));
    connection.ClosePort();
    EXPECT_FALSE(connection.isOpen());
    // Closing a closed port must do no harm; the other connection then shows that neither open
    // left the port held.
    connection.ClosePort();
    kit::PortConnection other;
    EXPECT_TRUE(other.OpenPort(kit.portPath()));
}

// This program's name, as the system shows it beside its process number.
QString thisProgram()
{
    // The kernel ends the name with a newline, hence the trimming, and cuts it to 15 characters,
    // so it is read from here and not taken from the program's path.
    QFile comm(QString("/proc/%1/comm").arg(getpid()));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll().trimmed()) : QString();
}

TEST_F(LinkPort, APortThatDoesNotOpenSaysWhy)
{
    QTemporaryDir folder;
    const QString plainFile = folder.filePath("not-a-tty");
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    kit::PortConnection holder;
    ASSERT_TRUE(holder.OpenPort(kit.portPath()));
    struct Case {
        QString name;
        QString reason;
    };
    const Case cases[] = {
        {plainFile, "Not a terminal: this is not a serial port."},
        {folder.filePath("missing"),
         "No such device: see /dev/serial/by-id and dmesg for the names of the ports present."},
        {folder.path(), "Is a directory."},
        {kit.portPath(),
         QString("The port is in use by another program: %1 (process %2).").arg(thisProgram()).arg(getpid())},
    };
    for (const auto& c : cases) {
        kit::PortConnection connection;
        EXPECT_FALSE(connection.OpenPort(c.name)) << c.name.toStdString();
        EXPECT_FALSE(connection.isOpen());
        EXPECT_TRUE(connection.portName().isEmpty());
        EXPECT_EQ(connection.openFailure().toStdString(), c.reason.toStdString());
    }
    kit::PortConnection connection;
    ASSERT_FALSE(connection.OpenPort(kit.portPath()));
    holder.ClosePort();
    EXPECT_TRUE(connection.OpenPort(kit.portPath()));
    EXPECT_TRUE(connection.openFailure().isEmpty()) << "a success leaves no reason behind";
}

TEST(LinkPortOpenFailure, PermissionAndOtherErrorsTellWhatToDo)
{
    EXPECT_EQ(kit::permissionAdvice("dialout"),
              "Permission denied: add yourself to the dialout group (sudo usermod -aG dialout $USER), then log in "
              "again.");
    EXPECT_EQ(kit::permissionAdvice("uucp"),
              "Permission denied: add yourself to the uucp group (sudo usermod -aG uucp $USER), then log in again.");
    EXPECT_EQ(kit::permissionAdvice("root"),
              "Permission denied: the port belongs to the root group; ask the administrator for access.");
    EXPECT_EQ(kit::permissionAdvice(""), "Permission denied.");
    // The advice names the group of the port itself: here a file of the test's own group.
    QTemporaryDir folder;
    const QString port = folder.filePath("port");
    ASSERT_TRUE(QFile(port).open(QIODevice::WriteOnly));
    const group* own = getgrgid(getegid());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(kit::openFailureReason(EACCES, port), kit::permissionAdvice(QString::fromLocal8Bit(own->gr_name)));
    EXPECT_EQ(kit::openFailureReason(EPERM, port), kit::openFailureReason(EACCES, port));
    // A port that is gone has no group to name, so the bare message remains.
    EXPECT_EQ(kit::openFailureReason(EACCES, folder.filePath("gone")), "Permission denied.");
    EXPECT_EQ(kit::openFailureReason(ENXIO, "/dev/ttyS0"), kit::openFailureReason(ENOENT, "/dev/ttyS0"));
    EXPECT_EQ(kit::openFailureReason(EIO, "/dev/ttyS0"), "Input/output error.");
}

TEST(LinkPortOpenFailure, TheHolderOfALockIsFoundByDeviceAndInode)
{
    // Laid out as /proc/locks is: the process, then major:minor in hexadecimal and the inode in
    // decimal, so 00:1a:3 is inode 3 on makedev(0, 0x1a). The arrow marks a process still waiting
    // for the lock, so 5151 is not the holder.
    const QByteArray locks = "1: POSIX  ADVISORY  WRITE 812 08:02:1311 0 EOF\n"
                             "2: FLOCK  ADVISORY  WRITE 4242 00:1a:3 0 EOF\n"
                             "2: -> FLOCK  ADVISORY  WRITE 5151 00:1a:3 0 EOF\n"
                             "3: OFDLCK ADVISORY  READ  -1 00:1a:9 0 EOF\n"
                             "4: FLOCK  ADVISORY  WRITE 777 103:0f:3 0 EOF\n";
    EXPECT_EQ(kit::lockHolder(locks, makedev(0, 0x1a), 3), 4242);
    // Inode 3 occurs on two devices, so the inode alone would give 4242 here.
    EXPECT_EQ(kit::lockHolder(locks, makedev(0x103, 0x0f), 3), 777);
    EXPECT_EQ(kit::lockHolder(locks, makedev(8, 2), 1311), 812);
    EXPECT_EQ(kit::lockHolder(locks, makedev(0, 0x1a), 9), std::nullopt) << "no process named";
    EXPECT_EQ(kit::lockHolder(locks, makedev(0, 0x1a), 4), std::nullopt);
    EXPECT_EQ(kit::lockHolder("", makedev(0, 0x1a), 3), std::nullopt);
}

TEST_F(LinkPort, StaleReplyFromTheLastSessionIsDiscardedOnOpen)
{
    kit::PortConnection connection;
    connection.setReplyDeadline(GenerousReplyDeadline);
    ASSERT_TRUE(connection.OpenPort(kit.portPath()));
    // Nobody reads these bytes before the port closes, so they could wait in the terminal's input
    // and be taken for the start of the next reply. The status 0x4C is none of them, so a stale
    // byte shows.
    ASSERT_TRUE(kit.sendRaw({0xAA, 0x11, 0xEE}));
    connection.ClosePort();
    ASSERT_TRUE(connection.OpenPort(kit.portPath()));
    kit.setStatus(0x4C);
    std::uint8_t value = 0;
    ASSERT_TRUE(kit::ReadRegister(connection, kit::STAT, value));
    EXPECT_EQ(value, 0x4C);
}

}  // namespace

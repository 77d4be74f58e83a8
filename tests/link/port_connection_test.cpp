#include "kit_simulator.h"
#include "register_map.h"
#include "register_transactions.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <termios.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

class LinkPort : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(kit.start()); }

    kitsim::KitSimulator kit;
};

TEST_F(LinkPort, PortHeldOpenElsewhereCannotBeOpened)
{
    krt::PortConnection holder;
    krt::PortConnection other;
    ASSERT_TRUE(holder.OpenPort(kit.portPath()));
    EXPECT_FALSE(other.OpenPort(kit.portPath()));
    EXPECT_FALSE(other.isOpen());
    holder.ClosePort();
    EXPECT_TRUE(other.OpenPort(kit.portPath()));
}

TEST_F(LinkPort, OpensWithTheKitsLineSettings)
{
    krt::PortConnection connection;
    ASSERT_TRUE(connection.OpenPort(kit.portPath()));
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
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO), 0u);
}

TEST_F(LinkPort, OpeningAgainReplacesTheOpenPort)
{
    krt::PortConnection connection;
    ASSERT_TRUE(connection.OpenPort(kit.portPath()));
    ASSERT_TRUE(connection.OpenPort(kit.portPath()));
    std::uint8_t value = 0;
    EXPECT_TRUE(krt::ReadRegister(connection, krt::STAT, value));
    connection.ClosePort();
    EXPECT_FALSE(connection.isOpen());
    connection.ClosePort();
    krt::PortConnection other;
    EXPECT_TRUE(other.OpenPort(kit.portPath()));
}

TEST_F(LinkPort, ThingsThatAreNoPortDoNotOpen)
{
    QTemporaryDir folder;
    const QString plainFile = folder.filePath("not-a-tty");
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const QString& name : {plainFile, folder.filePath("missing"), folder.path(), QString("nonexistent-tty-name")}) {
        krt::PortConnection connection;
        EXPECT_FALSE(connection.OpenPort(name)) << name.toStdString();
        EXPECT_FALSE(connection.isOpen());
        EXPECT_TRUE(connection.portName().isEmpty());
    }
}

TEST_F(LinkPort, StaleReplyFromTheLastSessionIsDiscardedOnOpen)
{
    krt::PortConnection connection;
    ASSERT_TRUE(connection.OpenPort(kit.portPath()));
    ASSERT_TRUE(kit.sendRaw({0xAA, 0x11, 0xEE}));
    connection.ClosePort();
    ASSERT_TRUE(connection.OpenPort(kit.portPath()));
    kit.setStatus(0x4C);
    std::uint8_t value = 0;
    ASSERT_TRUE(krt::ReadRegister(connection, krt::STAT, value));
    EXPECT_EQ(value, 0x4C);
}

}  // namespace

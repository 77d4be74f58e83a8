#include "port_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A tty class folder as the kernel lays it out: one entry per tty, a driver link for real ports.
class FakeTtyClass {
public:
    void add(const QString& name, bool withDriver)
    {
        QDir root(folder.path());
        root.mkpath(name + "/device");
        if (withDriver)
            QFile::link(folder.path(), root.filePath(name + "/device/driver"));
    }
    QString path() const { return folder.path(); }

private:
    QTemporaryDir folder;
};

TEST(LinkPortList, ListsTtysWithADriverThenTheExtraPorts)
{
    FakeTtyClass ttys;
    ttys.add("ttyUSB0", true);
    ttys.add("ttyS1", true);
    ttys.add("tty5", false);
    ttys.add("console", false);
    struct Case {
        const char* extra;
        QStringList names;
    };
    const Case cases[] = {
        {"", {"ttyS1", "ttyUSB0"}},
        {"/dev/pts/7", {"ttyS1", "ttyUSB0", "/dev/pts/7"}},
        {"/dev/pts/9::ttyACM0:", {"ttyS1", "ttyUSB0", "/dev/pts/9", "ttyACM0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(krt::PortNames(ttys.path(), c.extra), c.names) << c.extra;
}

TEST(LinkPortList, MissingTtyClassFolderLeavesTheExtraPorts)
{
    EXPECT_EQ(krt::PortNames("/nonexistent/tty", "a:b"), (QStringList{"a", "b"}));
}

TEST(LinkPortList, EnumerationEndsOnceAndCanBeClosedAgain)
{
    krt::PortList list{{"ttyS0", "/dev/pts/3"}, 0};
    QString name;
    ASSERT_TRUE(krt::NextPortName(list, name));
    EXPECT_EQ(name, "ttyS0");
    ASSERT_TRUE(krt::NextPortName(list, name));
    EXPECT_EQ(name, "/dev/pts/3");
    EXPECT_FALSE(krt::NextPortName(list, name));
    EXPECT_FALSE(krt::NextPortName(list, name));
    krt::ClosePortList(list);
    EXPECT_FALSE(krt::NextPortName(list, name));
}

TEST(LinkPortList, ExtraPortsComeFromTheEnvironment)
{
    qputenv("KRT2910_PORTS", "/dev/pts/991:/dev/pts/992");
    const QStringList names = krt::ListPorts();
    qunsetenv("KRT2910_PORTS");
    ASSERT_GE(names.size(), 2);
    EXPECT_EQ(names.mid(names.size() - 2), (QStringList{"/dev/pts/991", "/dev/pts/992"}));
}

TEST(LinkPortList, DevicePaths)
{
    EXPECT_EQ(krt::PortDevicePath("ttyS0"), "/dev/ttyS0");
    EXPECT_EQ(krt::PortDevicePath("/dev/pts/4"), "/dev/pts/4");
    EXPECT_EQ(krt::PortDevicePath("pts/4"), "/dev/pts/4");
}

}  // namespace

/*
 * Builds small copies of the sysfs tree and the device folder in temporary directories and checks
 * the port list made from them. FakeMachine lays down tty entries, driver links and stable names;
 * a test then hands its two roots to portNames directly, or names them in environment variables
 * for ListPorts, portLabel and portDevicePath. The list comes out as sorted ttys with a driver,
 * then stable names, then the extra ports in the order given.
 */
#include "kit/link/port_list.h"
#include "tests/support/scoped_environment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A sysfs root and a device folder as the kernel and udev lay them out: one class/tty entry per
// tty with a driver link for real ports, device nodes, and stable names in serial/by-id.
class FakeMachine {
public:
    void addTty(const QString& name, bool withDriver)
    {
        QDir root(sysfs.path());
        root.mkpath("class/tty/" + name + "/device");
        // The link only has to be there and lead somewhere; the sysfs root serves as its target
        // because it is sure to exist.
        if (withDriver)
            QFile::link(sysfs.path(), root.filePath("class/tty/" + name + "/device/driver"));
    }
    // As sysfs has them: class/tty/<name> a link to the device's folder.
    void addLinkedTty(const QString& name)
    {
        QDir root(sysfs.path());
        root.mkpath("devices/platform/serial8250/tty/" + name + "/device");
        QFile::link(sysfs.path(), root.filePath("devices/platform/serial8250/tty/" + name + "/device/driver"));
        root.mkpath("class/tty");
        // The target is relative to class/tty, where the link sits, so two steps up lead to the
        // root.
        QFile::link("../../devices/platform/serial8250/tty/" + name, root.filePath("class/tty/" + name));
    }
    void addStableName(const QString& link, const QString& tty)
    {
        // The device node itself is not made, so the link dangles, and the tests also show that
        // stable names do not depend on their target being there.
        QDir root(devices.path());
        root.mkpath("serial/by-id");
        QFile::link("../../" + tty, root.filePath("serial/by-id/" + link));
    }
    QString sysfsRoot() const { return sysfs.path(); }
    QString deviceFolder() const { return devices.path(); }
    QString stablePath(const QString& link) const { return devices.path() + "/serial/by-id/" + link; }

private:
    QTemporaryDir sysfs;
    QTemporaryDir devices;
};

TEST(LinkPortList, ListsTtysWithADriverThenStableNamesThenTheExtraPorts)
{
    FakeMachine machine;
    machine.addTty("ttyUSB0", true);
    machine.addTty("ttyS1", true);
    machine.addTty("tty5", false);
    machine.addTty("console", false);
    // Has a driver but is left out of the list for its leading dot; tty5 and console are left out
    // for want of a driver.
    machine.addTty(".ttyS7", true);
    machine.addLinkedTty("ttyS0");
    machine.addStableName("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "ttyUSB0");
    const QString stable = machine.stablePath("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    struct Case {
        const char* extra;
        QStringList names;
    };
    // A colon parts the extra ports and empty parts are dropped: /dev/pts/9::ttyACM0: adds two
    // names.
    const Case cases[] = {
        {"", {"ttyS0", "ttyS1", "ttyUSB0", stable}},
        {"/dev/pts/7", {"ttyS0", "ttyS1", "ttyUSB0", stable, "/dev/pts/7"}},
        {"/dev/pts/9::ttyACM0:", {"ttyS0", "ttyS1", "ttyUSB0", stable, "/dev/pts/9", "ttyACM0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::portNames(machine.sysfsRoot(), machine.deviceFolder(), c.extra), c.names) << c.extra;
}

TEST(LinkPortList, MissingFoldersLeaveTheExtraPorts)
{
    QTemporaryDir empty;
    EXPECT_EQ(kit::portNames(empty.filePath("sys"), empty.filePath("dev"), "a:b"), (QStringList{"a", "b"}));
}

TEST(LinkPortList, EnumerationEndsOnceAndCanBeClosedAgain)
{
    kit::PortList list{{"ttyS0", "/dev/pts/3"}, 0};
    QString name;
    ASSERT_TRUE(kit::NextPortName(list, name));
    EXPECT_EQ(name, "ttyS0");
    ASSERT_TRUE(kit::NextPortName(list, name));
    EXPECT_EQ(name, "/dev/pts/3");
    // Asking again at the end must not start over or run past the list.
    EXPECT_FALSE(kit::NextPortName(list, name));
    EXPECT_FALSE(kit::NextPortName(list, name));
    kit::ClosePortList(list);
    EXPECT_FALSE(kit::NextPortName(list, name));
}

TEST(LinkPortList, TheEnvironmentNamesTheFoldersAndTheExtraPorts)
{
    FakeMachine machine;
    machine.addTty("ttyACM3", true);
    machine.addStableName("usb-Torva_EVKit-if00", "ttyACM3");
    ScopedEnvironment environment;
    environment.set("KRT2910_SYSFS_ROOT", machine.sysfsRoot().toLocal8Bit());
    environment.set("KRT2910_DEVICE_FOLDER", machine.deviceFolder().toLocal8Bit());
    environment.set("KRT2910_PORTS", "/dev/pts/991:/dev/pts/992");
    EXPECT_EQ(kit::ListPorts(),
              (QStringList{"ttyACM3", machine.stablePath("usb-Torva_EVKit-if00"), "/dev/pts/991", "/dev/pts/992"}));
    EXPECT_EQ(kit::portDevicePath("ttyACM3"), machine.deviceFolder() + "/ttyACM3");
}

TEST(LinkPortList, StableNamesAreShownWithTheirDevice)
{
    FakeMachine machine;
    machine.addStableName("usb-FTDI_FT232R-if00-port0", "ttyUSB1");
    ScopedEnvironment environment;
    environment.set("KRT2910_DEVICE_FOLDER", machine.deviceFolder().toLocal8Bit());
    const QString stable = machine.stablePath("usb-FTDI_FT232R-if00-port0");
    EXPECT_EQ(kit::portLabel(stable), stable + " -> ttyUSB1");
    EXPECT_EQ(kit::portLabel("ttyUSB1"), "ttyUSB1");
    EXPECT_EQ(kit::portLabel("/dev/pts/4"), "/dev/pts/4");
}

TEST(LinkPortList, DevicePaths)
{
    ScopedEnvironment environment;
    // A folder set in the caller's environment would otherwise take the place of /dev.
    environment.unset("KRT2910_DEVICE_FOLDER");
    EXPECT_EQ(kit::portDevicePath("ttyS0"), "/dev/ttyS0");
    EXPECT_EQ(kit::portDevicePath("/dev/pts/4"), "/dev/pts/4");
    // A name with a slash in it is a path already and stays as it is; a bare name gets the folder
    // in front.
    EXPECT_EQ(kit::portDevicePath("./kitlink"), "./kitlink");
    EXPECT_EQ(kit::portDevicePath("links/kit"), "links/kit");
}

}  // namespace

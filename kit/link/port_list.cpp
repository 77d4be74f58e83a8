#include "kit/link/port_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace kit {

namespace {

const char* const extraPortsVariable = "KRT2910_PORTS";

QString sysfsRoot()
{
    // The default applies only while the variable is unset; an empty value is used as it is.
    return qEnvironmentVariable("KRT2910_SYSFS_ROOT", "/sys");
}

QString deviceFolder()
{
    return qEnvironmentVariable("KRT2910_DEVICE_FOLDER", "/dev");
}

QString stableNamesFolder(const QString& devices)
{
    return devices + "/serial/by-id";
}

// The ttys of a class/tty folder whose device has a driver, by name. Each entry is looked up
// once, relative to the open folder: a machine has some seventy ttys, most of them virtual, and
// the lookups in sysfs are most of the dialog's start.
QStringList ttysWithDriver(const QString& ttyFolder)
{
    QStringList names;
    DIR* folder = opendir(QFile::encodeName(ttyFolder).constData());
    if (!folder)
        return names;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray driver = QByteArray(entry->d_name) + "/device/driver";
        if (faccessat(dirfd(folder), driver.constData(), F_OK, 0) == 0)
            names << QFile::decodeName(entry->d_name);
    }
    closedir(folder);
    names.sort();
    return names;
}

}  // namespace

QStringList portNames(const QString& sysfsRoot, const QString& deviceFolder, const QString& extraPorts)
{
    QStringList names = ttysWithDriver(sysfsRoot + "/class/tty");
    const QDir stableNames(stableNamesFolder(deviceFolder));
    for (const QString& link : stableNames.entryList(QDir::Files | QDir::System, QDir::Name))
        names << stableNames.filePath(link);
    for (const QString& extra : extraPorts.split(':', Qt::SkipEmptyParts))
        names << extra;
    return names;
}

PortList OpenPortList()
{
    return PortList{portNames(sysfsRoot(), deviceFolder(), qEnvironmentVariable(extraPortsVariable)), 0};
}

bool NextPortName(PortList& list, QString& name)
{
    if (list.next >= list.names.size()) {
        // The emptied list makes further calls return false too.
        ClosePortList(list);
        return false;
    }
    name = list.names.at(list.next++);
    return true;
}

void ClosePortList(PortList& list)
{
    list.names.clear();
    list.next = 0;
}

QStringList ListPorts()
{
    QStringList names;
    PortList list = OpenPortList();
    QString name;
    while (NextPortName(list, name))
        names << name;
    ClosePortList(list);
    return names;
}

QString portDevicePath(const QString& name)
{
    return name.contains('/') ? name : deviceFolder() + "/" + name;
}

QString portLabel(const QString& name)
{
    const QString devices = QDir::cleanPath(deviceFolder());
    const QFileInfo link(name);
    if (QDir::cleanPath(link.absolutePath()) != stableNamesFolder(devices) || !link.isSymLink())
        return name;
    // udev links each name to the device node itself (../../ttyUSB0).
    const QString device = QDir::cleanPath(link.symLinkTarget());
    const QString shown = device.startsWith(devices + "/") ? device.mid(devices.size() + 1) : device;
    return name + " -> " + shown;
}

}  // namespace kit

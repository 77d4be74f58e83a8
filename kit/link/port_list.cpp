#include "port_list.h"

#include <QDir>
#include <QFileInfo>

namespace krt {

namespace {
const char* const ttyClassFolder = "/sys/class/tty";
const char* const extraPortsVariable = "KRT2910_PORTS";
}  // namespace

QStringList PortNames(const QString& ttyClassFolder, const QString& extraPorts)
{
    QStringList names;
    const QDir ttys(ttyClassFolder);
    for (const QString& entry : ttys.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        if (QFileInfo::exists(ttys.filePath(entry + "/device/driver")))
            names << entry;
    }
    for (const QString& extra : extraPorts.split(':', Qt::SkipEmptyParts))
        names << extra;
    return names;
}

PortList OpenPortList()
{
    return PortList{PortNames(ttyClassFolder, qEnvironmentVariable(extraPortsVariable)), 0};
}

bool NextPortName(PortList& list, QString& name)
{
    if (list.next >= list.names.size()) {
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

QString PortDevicePath(const QString& name)
{
    return name.startsWith('/') ? name : "/dev/" + name;
}

}  // namespace krt

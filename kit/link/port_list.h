#pragma once

#include <QString>
#include <QStringList>

namespace krt {

// One enumeration of the serial ports: the tty devices that have a driver, then the names
// listed in KRT2910_PORTS (colon-separated), in that order.
struct PortList {
    QStringList names;
    int next = 0;
};

PortList OpenPortList();

// The next port name; false when the list is exhausted, which also ends the enumeration.
bool NextPortName(PortList& list, QString& name);

// Ends the enumeration if NextPortName did not already do so.
void ClosePortList(PortList& list);

// The ports named by a tty class folder (entries whose device has a driver, by name) followed
// by the non-empty entries of a colon-separated list.
QStringList PortNames(const QString& ttyClassFolder, const QString& extraPorts);

// The whole enumeration in one step, as the connection dialog and the tools list ports.
QStringList ListPorts();

// The device path of a port name: an absolute path as itself, anything else under /dev.
QString PortDevicePath(const QString& name);

}  // namespace krt

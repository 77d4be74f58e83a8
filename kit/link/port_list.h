#pragma once

#include <QString>
#include <QStringList>

namespace kit {

// One enumeration of the serial ports: the tty devices that have a driver, then the stable names
// of USB adapters (the links in the device folder's serial/by-id), then the names listed in
// KRT2910_PORTS (colon-separated), in that order. The sysfs root (/sys) and the device folder
// (/dev) can be moved with KRT2910_SYSFS_ROOT and KRT2910_DEVICE_FOLDER.
struct PortList {
    QStringList names;
    int next = 0;
};

PortList OpenPortList();

// The next port name; false when the list is exhausted, which also ends the enumeration.
bool NextPortName(PortList& list, QString& name);

// Ends the enumeration if NextPortName did not already do so.
void ClosePortList(PortList& list);

// The ports found under a sysfs root and a device folder: the ttys of class/tty whose device has
// a driver (by name), then the links of serial/by-id (as paths), then the non-empty entries of a
// colon-separated list.
QStringList portNames(const QString& sysfsRoot, const QString& deviceFolder, const QString& extraPorts);

// The whole enumeration in one step, as the connection dialog and the tools list ports.
QStringList ListPorts();

// The device path of a port name: a name with a slash is a path (relative or not) and stays as it
// is; a bare name is one in the device folder.
QString portDevicePath(const QString& name);

// A port name as the list shows it: a stable link together with the device it points at
// ("/dev/serial/by-id/usb-...-port0 -> ttyUSB0"), any other name as it is.
QString portLabel(const QString& name);

}  // namespace kit

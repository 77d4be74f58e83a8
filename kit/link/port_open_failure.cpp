/*
 * Turns the error number of a failed open into one line for the user. openFailureReason sorts the
 * errors into groups: a permission error looks up the port's group for its advice, and a busy port
 * is looked up in /proc/locks to name the process holding it. Either lookup may find nothing, and
 * a more general sentence is then given. portMayBeInUse sorts the same numbers in a switch of its
 * own, so a new error case may need a change in both.
 */
#include "kit/link/port_open_failure.h"

#include <QFile>

#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <cerrno>
#include <cstring>
#include <QCoreApplication>

namespace kit {

namespace {

QByteArray readSmallFile(const char* path)
{
    QFile file(path);
    // /proc files report no size: read them to their end, which is never far.
    return file.open(QIODevice::ReadOnly) ? file.read(1 << 20) : QByteArray();
}

// "minicom (process 1234)", or "process 1234" when the program's name cannot be read.
QString processText(long pid)
{
    const QByteArray program =
        readSmallFile(QByteArray("/proc/" + QByteArray::number(static_cast<qlonglong>(pid)) + "/comm").constData())
            .trimmed();
    const QString process = QCoreApplication::translate("krt::Link", "process %1").arg(pid);
    // Both arguments go in at once, so a percent sign and digit in the program's name are not
    // taken for a placeholder.
    return program.isEmpty() ? process : QString("%1 (%2)").arg(QString::fromLocal8Bit(program), process);
}

QString busyReason(const QString& devicePath)
{
    struct stat device {};
    if (stat(devicePath.toLocal8Bit().constData(), &device) == 0) {
        // /proc/locks identifies a file by its file system's device and its inode, hence st_dev;
        // st_rdev, the number of the terminal itself, would not match.
        if (const auto holder = lockHolder(readSmallFile("/proc/locks"), device.st_dev, device.st_ino))
            return QCoreApplication::translate("krt::Link", "The port is in use by another program: %1.")
                .arg(processText(*holder));
    }
    return QCoreApplication::translate("krt::Link", "The port is in use by another program.");
}

// The name of the group the port belongs to; empty when it cannot be told.
QString portGroup(const QString& devicePath)
{
    struct stat device {};
    if (stat(devicePath.toLocal8Bit().constData(), &device) != 0)
        return QString();
    const group* owner = getgrgid(device.st_gid);
    return owner ? QString::fromLocal8Bit(owner->gr_name) : QString();
}

}  // namespace

QString permissionAdvice(const QString& group)
{
    if (group.isEmpty())
        return QCoreApplication::translate("krt::Link", "Permission denied.");
    if (group == "root")
        return QCoreApplication::translate(
            "krt::Link", "Permission denied: the port belongs to the root group; ask the administrator for access.");
    return QCoreApplication::translate(
               "krt::Link",
               "Permission denied: add yourself to the %1 group (sudo usermod -aG %1 $USER), then log in again.")
        .arg(group);
}

QString openFailureReason(int error, const QString& devicePath)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return permissionAdvice(portGroup(devicePath));
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return QCoreApplication::translate(
            "krt::Link", "No such device: see /dev/serial/by-id and dmesg for the names of the ports present.");
    // flock with LOCK_NB reports a lock held elsewhere as EWOULDBLOCK.
    case EBUSY:
    case EWOULDBLOCK:
        return busyReason(devicePath);
    case ENOTTY:
        return QCoreApplication::translate("krt::Link", "Not a terminal: this is not a serial port.");
    default:
        return QString::fromLocal8Bit(std::strerror(error)) + ".";
    }
}

bool portMayBeInUse(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTTY:
    case EISDIR:
        return false;
    // EBUSY and EWOULDBLOCK land here, together with unlisted errors, for which another holder
    // cannot be ruled out.
    default:
        return true;
    }
}

std::optional<long> lockHolder(const QByteArray& locks, dev_t device, ino_t inode)
{
    // Device numbers are hexadecimal, padded to two digits, and the inode is decimal: major 0,
    // minor 26 and inode 3 give "00:1a:3".
    const QByteArray file = QByteArray::number(major(device), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(minor(device), 16).rightJustified(2, '0') + ':' +
                            QByteArray::number(static_cast<qulonglong>(inode));
    for (const QByteArray& line : locks.split('\n')) {
        // "1: FLOCK  ADVISORY  WRITE 1234 00:1a:3 0 EOF"; a waiter's line has "->" after the number.
        const QList<QByteArray> fields = line.simplified().split(' ');
        // A waiter holds nothing yet, and its arrow moves the later fields one place on, so its
        // line is passed over.
        if (fields.size() < 6 || fields.at(1) == "->" || fields.at(5) != file)
            continue;
        bool isNumber = false;
        const long pid = fields.at(4).toLong(&isNumber);
        if (isNumber && pid > 0)
            return pid;
    }
    return std::nullopt;
}

}  // namespace kit

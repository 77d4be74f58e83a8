#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <optional>

namespace kit {

// The line that tells the user why the port at the device path could not be opened, from the
// error number of the call that failed. A port held by another program names the process when a
// lock shows who holds it.
QString openFailureReason(int error, const QString& devicePath);

// Whether another program holding the port is among the possible causes of the error: a busy
// port, or an error that says nothing more precise.
bool portMayBeInUse(int error);

// What to do about a port that the user may not open, by the group the port belongs to
// (empty when it cannot be told).
QString permissionAdvice(const QString& group);

// The process holding a lock on the file with this device and inode, in a text laid out as
// /proc/locks is; nothing when no process holds one.
std::optional<long> lockHolder(const QByteArray& locks, dev_t device, ino_t inode);

}  // namespace kit

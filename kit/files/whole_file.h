#pragma once

#include <QByteArray>
#include <QString>

namespace kit {

// Whether a replaced file is forced onto the disk before it takes the old one's place.
enum class Durability { Synced, Unsynced };

// Saves the bytes under the name, the one way every file of the kit is saved.
// - A regular file, or a name not taken yet, is replaced whole: the bytes go to a new file in
//   the same folder, which takes the name only once every byte is written, so a failed save
//   leaves the old file as it was and nothing half-written. A replaced file keeps its mode.
// - A symbolic link keeps pointing where it did: the file it points to is the one replaced.
// - Anything else that exists under the name (a device, a FIFO, a terminal) is written
//   directly and never replaced; a FIFO that nobody reads is a failure, not a wait.
// - A folder is refused.
// False when any step fails.
bool SaveWholeFile(const QString& fileName, const QByteArray& bytes, Durability durability);

}  // namespace kit

#pragma once

#include <QByteArray>
#include <QString>

namespace kit {

// Whether a replaced file is forced onto the disk before it takes the old one's place.
enum class Durability { Synced, Unsynced };

// What a save came to: saved, or the system's reason why not ("No space left on device").
struct SaveResult {
    bool saved = false;
    QString reason;

    explicit operator bool() const { return saved; }
};

// Saves the bytes under the name, the one way every file of the kit is saved.
// - A regular file, or a name not taken yet, is replaced whole: the bytes go to a new file in
//   the same folder, which takes the name only once every byte is written, so a failed save
//   (a full disk, the file-size limit) leaves the old file as it was and nothing half-written.
//   The new file is never readable by more users than the old one: a replaced file keeps its
//   mode, and, when root saves, its owner and group. Set-user-ID and set-group-ID bits stay only
//   with the owner or group they came with, and never on a file of root's.
// - A symbolic link keeps pointing where it did: the file it points to is the one replaced.
// - Anything else that exists under the name (a device, a FIFO, a terminal) is written
//   directly and never replaced; a FIFO that nobody reads is a failure, not a wait.
// - A folder is refused.
SaveResult saveWholeFile(const QString& fileName, const QByteArray& bytes, Durability durability);

// Saves as saveWholeFile replaces a regular file, synced, into a file only its owner may read
// or write (mode 0600), for settings that hold secrets. Anything under the name that is not a
// regular file (a device, a FIFO, a folder, or a link to one) is refused and left untouched.
SaveResult savePrivateFile(const QString& fileName, const QByteArray& bytes);

// The message of a failed save with the reason on a line of its own, as a sentence.
QString failedSaveMessage(const QString& message, const SaveResult& result);

// Makes a write past the file-size limit fail as on a full disk instead of ending the program.
// Every program that saves calls it first.
void failWritesPastTheFileSizeLimit();

}  // namespace kit

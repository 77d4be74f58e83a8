#pragma once

#include <QString>

namespace install {

// The installer's file operations. Paths are file names in the form of file_names.h, so that a
// name with any bytes, such as one read from the 8-bit manifest, reaches exactly its file.

// The path of a named file in a folder. When no file has exactly that name, a file whose name
// differs only in case stands for it, as on the file system the manifests come from. Only what
// is read is looked up this way (the installation disk's files, a manifest named on the command
// line); what is written or deleted is named exactly.
QString pathInFolder(const QString& folder, const QString& name);

// The same for a full path: its last component is looked up in its folder.
QString resolvedPath(const QString& path);

// True when anything has the name, a link that points nowhere included.
bool exists(const QString& path);
bool isFile(const QString& path);
// True when both names lead to the same folder.
bool isSameFolder(const QString& a, const QString& b);
bool isProgramFile(const QString& path);
// The size of a regular file, or -1.
qint64 fileSize(const QString& path);
bool removeFile(const QString& path);
// Creates one folder level; false when it is not there afterwards.
bool makeFolder(const QString& path);
// Removes an empty folder.
bool removeFolder(const QString& path);

// Clears the read-only attribute: the owner may write the file again; other bits stay.
bool clearReadOnly(const QString& path);

// Copies a file over the target, which is replaced whole or not at all. The copy keeps the
// source's permissions. 0 when copied, else the error number (errno).
int copyReplacing(const QString& source, const QString& target);

}  // namespace install

#pragma once

#include <QString>

namespace install {

// The installer's file operations. Paths are file names in the form of file_names.h, so that a
// name with any bytes, such as one read from the 8-bit manifest, reaches exactly its file.

// The path of a named file in a folder. When no file has exactly that name, a file whose name
// differs only in case stands for it, as on the file system the manifests come from.
QString pathInFolder(const QString& folder, const QString& name);

// The same for a full path: its last component is looked up in its folder.
QString resolvedPath(const QString& path);

bool isFile(const QString& path);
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

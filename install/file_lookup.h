#pragma once

#include <QString>

namespace install {

// The path of a named file in a folder. When no file has exactly that name, a file whose name
// differs only in case stands for it, as on the file system the manifests come from.
QString pathInFolder(const QString& folder, const QString& name);

// The same for a full path: its last component is looked up in its folder.
QString resolvedPath(const QString& path);

// Clears the read-only attribute: the owner may write the file again; other bits stay.
bool clearReadOnly(const QString& path);

// Copies a file over the target, which is replaced whole or not at all. The copy keeps the
// source's permissions.
bool copyReplacing(const QString& source, const QString& target);

}  // namespace install

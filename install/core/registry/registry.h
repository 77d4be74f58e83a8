#pragma once

#include "install/core/registry/registry_tree.h"

#include <QString>

namespace install {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine };

enum class RegistryStatus {
    Done,
    // No such key.
    Missing,
    // The root's folder cannot be written: for want of the rights to it.
    NotWritable,
    // The root's file is not a registry file; it is left as it is.
    Damaged,
};

// The registry, one file per root: HKEY_LOCAL_MACHINE and HKEY_CLASSES_ROOT in the system
// registry folder, HKEY_CURRENT_USER in the user's. Every change rewrites the root's file
// through a temporary file, so the file is never half-written.
class Registry {
public:
    void setRootKey(RegistryRoot root) { currentRoot = root; }

    // Opens the key below the root (a leading backslash changes nothing), creating it and its
    // missing parents when asked.
    RegistryStatus openKey(const QString& key, bool canCreate);
    // Writes a string value into the open key; an empty name is the key's default value.
    // False when the registry refuses it.
    bool writeString(const QString& name, const QString& data);
    void closeKey();
    // Deletes the key with all its subkeys. The root itself is never deleted, and a key whose
    // last component is empty (beyond one trailing backslash) names no key: it is never taken
    // for its parent.
    RegistryStatus deleteKey(const QString& key);

    // The file that holds the current root.
    QString rootFile() const;

    static QString rootFile(RegistryRoot root);
    static QString rootName(RegistryRoot root);

private:
    RegistryRoot currentRoot = RegistryRoot::CurrentUser;
    bool keyOpen = false;
    QString openPath;
};

// The root's tree as its file holds it; a missing file is an empty tree. For reading.
struct RegistryContents {
    RegistryStatus status = RegistryStatus::Done;
    RegistryTree tree;
};
RegistryContents readRegistry(RegistryRoot root);

}  // namespace install

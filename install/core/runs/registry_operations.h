#pragma once

#include "install/core/runs/run_view.h"

#include <QString>
#include <QStringList>

namespace install {

// The Add/Remove Programs key of a group, below HKEY_LOCAL_MACHINE.
QString uninstallKey(const QString& group);

// Creates the group's Add/Remove Programs entry with DisplayName and UninstallString;
// reports a registry that refuses it.
void registerUninstaller(const QString& group, const QString& uninstallCommand, const QString& caption);
// Deletes the group's entry; reports only a damaged registry file.
void unregisterUninstaller(const QString& group, const QString& caption);

// Sets the string values of [RegKeysToInstall] entry texts, the proposed folder in their data
// replaced by the destination; shows each entry on the view and reports what the registry refuses.
// Entry texts are the manifest's 8-bit text; keys, names and data are read as UTF-8 where their
// bytes are UTF-8, else as Latin-1.
void installRegistryEntries(const QStringList& entries, const QString& proposedFolder, const QString& destination,
                            RunView& view);
// Deletes the keys of [RegKeysToRemove] entry texts (read as above) with their subkeys.
void removeRegistryKeys(const QStringList& entries, const QString& caption);

}  // namespace install

#pragma once

#include <QString>

namespace install {

// The folders the installer writes outside the destination, each redirected by an environment
// variable when it is set (see README.md).
namespace locations {

QString homeFolder();
// XDG_DATA_HOME, else ~/.local/share: menu entries and group directories.
QString dataHome();
// XDG_CONFIG_HOME, else ~/.config: menu files.
QString configHome();
// KRT2910_WINDOWS_DIR, else the installer's folder in the data home: the uninstaller and ShellNew.
QString windowsFolder();
// KRT2910_SYSTEM_REGISTRY_DIR, else a system folder only root may write: HKEY_LOCAL_MACHINE and
// HKEY_CLASSES_ROOT.
QString systemRegistryFolder();
// KRT2910_USER_REGISTRY_DIR, else the installer's folder in the config home: HKEY_CURRENT_USER.
QString userRegistryFolder();

// A folder typed with a leading "~" means the user's home folder.
QString expandedHome(const QString& folder);

}  // namespace locations

// True when the folder exists or can be made, and the process may create files in it.
bool folderUsable(const QString& folder);

}  // namespace install

#pragma once

#include <QString>

namespace kit {

// The environment variable that moves the settings folder, for example into a test's folder.
inline const char* const SettingsFolderVariable = "KRT2910_CONFIG_DIR";

// krt2910.ini in the folder named by KRT2910_CONFIG_DIR, or in the user's config folder
// (~/.config/krt2910 by default).
QString settingsFilePath();

}  // namespace kit

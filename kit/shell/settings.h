#pragma once

#include <QString>

namespace kit {

// The environment variable that moves the settings folder, for example into a test's folder.
inline const char* const SettingsFolderVariable = "KRT2910_CONFIG_DIR";

// krt2910.ini in the folder named by KRT2910_CONFIG_DIR, or in the user's config folder
// (~/.config/krt2910 by default).
QString SettingsFilePath();

// The texts of the About and Help boxes; a setting that is absent or empty keeps its default.
struct ShellSettings {
    QString makerLine1;
    QString makerLine2;
    QString helpAddress;
};

ShellSettings LoadShellSettings();

}  // namespace kit

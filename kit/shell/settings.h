#pragma once

#include "kit/settings/settings_path.h"

#include <QString>

namespace kit {

// The texts of the About and Help boxes; a setting that is absent or empty keeps its default.
struct ShellSettings {
    QString makerLine1;
    QString makerLine2;
    QString helpAddress;
};

ShellSettings loadShellSettings();

}  // namespace kit

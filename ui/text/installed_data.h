#pragma once

#include <QString>

namespace ui {

// The data folder of an installed program: share/krt2910 of the installation the running
// program belongs to, found from the program's own folder so that a moved installation works.
QString installedDataFolder();

}  // namespace ui

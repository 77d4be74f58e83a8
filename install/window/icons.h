#pragma once

#include <QIcon>

namespace install {

// The installer's own icon, and the uninstaller's: 32 x 32 and 16 x 16 pixels in 16 colours.
QIcon installerIcon();
QIcon uninstallerIcon();

}  // namespace install

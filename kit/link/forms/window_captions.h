#pragma once

#include <QString>

namespace kit {

// The main window's caption: as constructed, connected to a port, and in standalone mode.
QString KitCaption();
QString ConnectedCaption(const QString& portName);
QString StandaloneCaption();

}  // namespace kit

#pragma once

#include <QString>

namespace kit {

// The main window's caption: as constructed, connected to a port, and in standalone mode.
QString kitCaption();
QString connectedCaption(const QString& portName);
QString standaloneCaption();

}  // namespace kit

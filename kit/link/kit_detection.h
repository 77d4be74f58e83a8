#pragma once

#include "kit/link/port_connection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kit {

enum class Detection { Found, CannotOpen, NoKit };

// Opens the port and reads STAT. When any valid reply comes, the kit is found and the port stays
// open; otherwise the port is closed again.
Detection detectKit(PortConnection& connection, const QString& portName);

// Runs detectKit on each name in turn, skipping ports that cannot be opened; the first port with
// a kit stays open and is returned.
std::optional<QString> autodetect(PortConnection& connection, const QStringList& portNames);

}  // namespace kit

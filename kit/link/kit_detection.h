#pragma once

#include "port_connection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace krt {

enum class Detection { Found, CannotOpen, NoKit };

// Opens the port and reads STAT. When any valid reply comes, the kit is found and the port stays
// open; otherwise the port is closed again.
Detection DetectKit(PortConnection& connection, const QString& portName);

// Runs DetectKit on each name in turn, skipping ports that cannot be opened; the first port with
// a kit stays open and is returned.
std::optional<QString> Autodetect(PortConnection& connection, const QStringList& portNames);

}  // namespace krt

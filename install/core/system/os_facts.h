#pragma once

#include "install/core/system/os_name.h"

#include <QMap>
#include <QString>

namespace install {

// The running system's facts: kernel version and machine from uname, its name from os-release.
OsFacts readOsFacts();

// The assignments of an os-release file, with their quotes and escapes undone.
QMap<QString, QString> parseOsRelease(const QString& text);

// The name an os-release file gives the system: PRETTY_NAME, else NAME and VERSION_ID.
QString osReleaseName(const QMap<QString, QString>& fields);

}  // namespace install

#pragma once

#include "name_bytes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kit {

using ui::NameBytes;
using ui::NameFromBytes;

// The program's command line, its name first, read as names.
QStringList ArgumentNames(int argc, char** argv);

// True when something exists under the name (a dangling symbolic link does not count).
bool NameExists(const QString& name);

}  // namespace kit

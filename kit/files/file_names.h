#pragma once

#include "ui/text/name_bytes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kit {

using ui::nameBytes;
using ui::nameFromBytes;

// The program's command line, its name first, read as names.
QStringList argumentNames(int argc, char** argv);

// True when something exists under the name (a dangling symbolic link does not count).
bool nameExists(const QString& name);

}  // namespace kit

#pragma once

#include <QString>

namespace install {

// The diagnostic panel's lines about the build.
QString buildBanner();
QString softwareVersionLine();
QString conditionalsLine();

// The program's version, as its file's version information gives it.
inline const QString fileVersion = QStringLiteral("1.9.6.41");

}  // namespace install

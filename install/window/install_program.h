#pragma once

#include "install/core/system/os_name.h"

#include <QString>

namespace install {

inline const QString applicationTitle = QStringLiteral("Install a Torva Evaluation Kit");

// Runs the installer's window for the program file and its command-line text, on the system the
// facts describe, until it closes; returns the exit code: 0, 1 after a failed disk check, 2 when
// the manifest cannot be used.
int runInstaller(const QString& programFile, const QString& commandLine, const OsFacts& osFacts);

}  // namespace install

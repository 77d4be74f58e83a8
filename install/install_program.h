#pragma once

#include <QString>

namespace install {

inline const QString applicationTitle = QStringLiteral("Install a Torva Evaluation Kit");

// Runs the installer's window for the program file and its command-line text until it closes;
// returns the exit code: 0, 1 after a failed disk check, 2 when the manifest cannot be used.
int runInstaller(const QString& programFile, const QString& commandLine);

}  // namespace install

#pragma once

#include "install/core/menu/command_line.h"

#include <QString>

namespace install {

// Whether a program could be started, and the error number (errno) when not.
struct StartResult {
    bool started = false;
    int error = 0;
};

// Starts the program with its arguments, without a shell, and does not wait for it. A program
// without a folder is looked for on PATH.
StartResult startProgram(const CommandLine& command);
// Starts the program and waits until it ends.
StartResult runProgram(const CommandLine& command);

// Starts the command; when it is no program, opens it with xdg-open, then with "gio open".
// A command that none of these can start is reported with the last error; false then.
bool launchWithFallback(const QString& command, const QString& caption);

}  // namespace install

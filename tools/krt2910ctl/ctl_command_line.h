#pragma once

#include "tools/krt2910ctl/ctl_command_table.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

namespace ctl {

// The command table as QCommandLineParser reads it and as the help tells it.

// The options every command takes: --port (when it talks to the kit), -v/--verbose, -h/--help
// and --version.
QList<QCommandLineOption> commonOptions(bool onLink);
// The command's own options and the common ones.
QList<QCommandLineOption> optionsOf(const CommandEntry& command);
// Every option of every command, for reading a line before its command is known.
QList<QCommandLineOption> everyOption();

// The help of the program, with its list of commands; and the help of one command.
QString helpText();
QString helpText(const CommandEntry& command);

}  // namespace ctl

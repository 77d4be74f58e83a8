#pragma once

#include <QCommandLineParser>
#include <QString>

namespace ui {

// The parser's help, with the program's name in its usage line instead of the path the program
// was started by, so that the help reads the same however the program is started.
QString CommandLineHelp(const QCommandLineParser& parser, const QString& programName);

}  // namespace ui

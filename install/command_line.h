#pragma once

#include <QString>
#include <QStringList>

namespace install {

// A command line taken apart: the program's file and its arguments.
struct CommandLine {
    QString program;
    QStringList arguments;
};

// Words are separated by blanks; double quotes group blanks into a word and are dropped.
// The program is the longest run of leading words that names an existing file (so a path with
// blanks needs no quotes), its last component matched without regard to case; when none does,
// the first word. The other words are its arguments.
CommandLine splitCommandLine(const QString& text);

}  // namespace install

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

// A command line as a menu item keeps it: the program is the longest leading text, ending at a
// blank, that names an existing file, and everything after the blank that follows it is one
// argument, exactly as written (the uninstaller takes the whole rest as the manifest's path).
// When no leading text names a file, the words of splitCommandLine.
CommandLine splitProgramAndRest(const QString& text);

}  // namespace install

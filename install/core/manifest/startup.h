#pragma once

#include <QString>
#include <QStringList>

namespace install {

// The mode the command line chooses and the manifest it names.
struct StartupMode {
    bool verifyOnStart = false;
    bool removeMode = false;
    QString manifestPath;
};

// The command-line text: the program's arguments joined by blanks, so that an unquoted path
// with blanks arrives whole, as it does on the system the command lines come from.
QString commandLineText(const QStringList& arguments);

// The folder of the program file, without a trailing separator.
QString sourceFolderOf(const QString& programFile);

// "--verify" anywhere starts the disk check (its first occurrence and the blanks around what is
// left are removed); any other remaining text is the path of an installed manifest to remove;
// no text means installing from the manifest beside the program.
StartupMode startupMode(QString commandLine, const QString& sourceFolder);

// The start-up error for a manifest that is missing, cannot be read (readProblem says why) or
// lacks [Main] Path or Group: it names the path that was tried and what was wrong with it.
QString manifestNotFoundMessage(const QString& manifestPath, const QString& readProblem);

}  // namespace install

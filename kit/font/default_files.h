#pragma once

#include "ui/text/installed_data.h"

#include <QString>
#include <QStringList>

namespace kit {

// The font and the screen shipped with the program, opened from the working directory.
inline const char* const DefaultFontFileName = "defaultCM.kcm";
inline const char* const DefaultScreenFileName = "defaultDM.kdm";

using ui::installedDataFolder;

// Where a default file (defaultCM.kcm, defaultDM.kdm) is opened from: the bare name when the
// working folder holds it, otherwise its path in the first of the folders that holds it,
// otherwise the bare name again, so that the reader's message names the file the user must
// provide.
QString defaultFilePath(const QString& name, const QStringList& folders);
// The folders a program finds its default files in: its own (a build folder holds the files
// beside its programs) and then the installed data folder.
QStringList defaultFileFolders();
// A default file in those folders.
QString defaultFilePath(const QString& name);

}  // namespace kit

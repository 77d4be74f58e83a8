#pragma once

#include <QString>

namespace kit {

// The font and the screen shipped with the program, opened from the working directory.
inline const char* const DefaultFontFileName = "defaultCM.kcm";
inline const char* const DefaultScreenFileName = "defaultDM.kdm";

// The data folder of an installed program: share/krt2910 of the installation the running
// program belongs to, found from the program's own folder so that a moved installation works.
QString InstalledDataFolder();

// Where a default file (defaultCM.kcm, defaultDM.kdm) is opened from: the bare name when the
// working folder holds it, otherwise its path in the data folder when that holds it, otherwise
// the bare name again, so that the reader's message names the file the user must provide.
QString DefaultFilePath(const QString& name, const QString& dataFolder);
QString DefaultFilePath(const QString& name);

}  // namespace kit

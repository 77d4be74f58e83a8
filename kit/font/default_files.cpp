/*
 * Looks for a default file in the working folder first, then in an ordered list of folders, which
 * defaultFileFolders supplies when the caller gives none.
 */
#include "kit/font/default_files.h"

#include "kit/files/file_names.h"

#include <QCoreApplication>
#include <QDir>

namespace kit {

QString defaultFilePath(const QString& name, const QStringList& folders)
{
    if (nameExists(name))
        return name;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (nameExists(path))
            return path;
    }
    return name;
}

QStringList defaultFileFolders()
{
    // The order matters: a file beside the program hides one in the installed folder.
    return {QCoreApplication::applicationDirPath(), installedDataFolder()};
}

QString defaultFilePath(const QString& name)
{
    return defaultFilePath(name, defaultFileFolders());
}

}  // namespace kit

#include "font/default_files.h"

#include "files/file_names.h"

#include <QCoreApplication>
#include <QDir>

namespace kit {

QString DefaultFilePath(const QString& name, const QStringList& folders)
{
    if (NameExists(name))
        return name;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (NameExists(path))
            return path;
    }
    return name;
}

QStringList DefaultFileFolders()
{
    return {QCoreApplication::applicationDirPath(), InstalledDataFolder()};
}

QString DefaultFilePath(const QString& name)
{
    return DefaultFilePath(name, DefaultFileFolders());
}

}  // namespace kit

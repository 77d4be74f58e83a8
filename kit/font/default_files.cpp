#include "font/default_files.h"

#include "files/file_names.h"

#include <QCoreApplication>
#include <QDir>

namespace kit {

QString InstalledDataFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + KRT2910_DATA_FROM_PROGRAM);
}

QString DefaultFilePath(const QString& name, const QString& dataFolder)
{
    if (NameExists(name))
        return name;
    const QString installed = QDir(dataFolder).filePath(name);
    return NameExists(installed) ? installed : name;
}

QString DefaultFilePath(const QString& name)
{
    return DefaultFilePath(name, InstalledDataFolder());
}

}  // namespace kit

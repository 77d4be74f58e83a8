/*
 * Looks the settings folder up anew on each call, the environment variable before the user's
 * config location; an empty variable counts as unset.
 */
#include "kit/settings/settings_path.h"

#include <QDir>
#include <QStandardPaths>

namespace kit {

namespace {

QString settingsFolder()
{
    const QString redirected = qEnvironmentVariable(SettingsFolderVariable);
    if (!redirected.isEmpty())
        return redirected;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/krt2910";
}

}  // namespace

QString settingsFilePath()
{
    return QDir(settingsFolder()).filePath("krt2910.ini");
}

}  // namespace kit

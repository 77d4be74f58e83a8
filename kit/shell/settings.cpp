#include "shell/settings.h"

#include <QDir>
#include <QSettings>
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

QString valueOr(const QSettings& settings, const char* key, const char* fallback)
{
    const QString value = settings.value(key).toString().trimmed();
    return value.isEmpty() ? fallback : value;
}

}  // namespace

QString SettingsFilePath()
{
    return QDir(settingsFolder()).filePath("krt2910.ini");
}

ShellSettings LoadShellSettings()
{
    const QSettings settings(SettingsFilePath(), QSettings::IniFormat);
    return {
        valueOr(settings, "About/MakerLine1", "Torva Integrated Products"),
        valueOr(settings, "About/MakerLine2", "On-screen display products group"),
        valueOr(settings, "Help/Address", "https://www.torva.example/krt2910"),
    };
}

}  // namespace kit

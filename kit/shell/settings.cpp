#include "shell/settings.h"

#include <QSettings>

namespace kit {

namespace {

QString valueOr(const QSettings& settings, const char* key, const char* fallback)
{
    const QString value = settings.value(key).toString().trimmed();
    return value.isEmpty() ? fallback : value;
}

}  // namespace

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

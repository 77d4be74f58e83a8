#include "kit/shell/settings.h"

#include "kit/files/settings_file.h"

namespace kit {

namespace {

QString valueOr(const SettingsFile& settings, const char* section, const char* key, const char* fallback)
{
    const QString value = settings.value(section, key).value_or(QString());
    return value.isEmpty() ? fallback : value;
}

}  // namespace

ShellSettings loadShellSettings()
{
    // A file that cannot be read holds no line: every default stays, as with a missing file.
    SettingsFile settings;
    QString reason;
    settings.read(settingsFilePath(), reason);
    return {
        valueOr(settings, "About", "MakerLine1", "Torva Integrated Products"),
        valueOr(settings, "About", "MakerLine2", "On-screen display products group"),
        valueOr(settings, "Help", "Address", "https://www.torva.example/krt2910"),
    };
}

}  // namespace kit

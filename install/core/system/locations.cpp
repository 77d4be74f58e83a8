/*
 * Works out the installer's folders from environment variables with fallbacks that build on one
 * another, and tests whether a folder can be written to. Setting HOME alone moves the data,
 * configuration, Windows and user registry folders, unless their own variables are set.
 */
#include "install/core/system/locations.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace install {

namespace locations {

namespace {

QString fromEnvironment(const char* name, const QString& fallback)
{
    const QString value = qEnvironmentVariable(name);
    // A variable that is set but empty counts as unset; otherwise the paths built on it would
    // start at the root folder.
    return value.isEmpty() ? fallback : value;
}

}  // namespace

QString homeFolder()
{
    return fromEnvironment("HOME", QDir::homePath());
}

QString dataHome()
{
    return fromEnvironment("XDG_DATA_HOME", homeFolder() + QStringLiteral("/.local/share"));
}

QString configHome()
{
    return fromEnvironment("XDG_CONFIG_HOME", homeFolder() + QStringLiteral("/.config"));
}

QString windowsFolder()
{
    return fromEnvironment("KRT2910_WINDOWS_DIR", dataHome() + QStringLiteral("/krt2910-install/Windows"));
}

QString systemRegistryFolder()
{
    return fromEnvironment("KRT2910_SYSTEM_REGISTRY_DIR", QStringLiteral("/var/lib/krt2910-install/registry"));
}

QString userRegistryFolder()
{
    return fromEnvironment("KRT2910_USER_REGISTRY_DIR", configHome() + QStringLiteral("/krt2910-install/registry"));
}

QString expandedHome(const QString& folder)
{
    // With the home /home/u, "~/apps" becomes "/home/u/apps"; "~x/apps" stays as typed.
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/")))
        return homeFolder() + folder.mid(1);
    return folder;
}

}  // namespace locations

bool folderUsable(const QString& folder)
{
    // mkpath also succeeds for an existing folder. A missing one is created by this test and
    // stays.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    // Creating a file in a folder takes both write and search permission.
    return access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

}  // namespace install

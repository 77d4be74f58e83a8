/*
 * Points the environment variables for the installer's folders into a temporary folder, and puts
 * the former values back on destruction. The free functions write and read small files for the
 * tests.
 */
#include "tests/install/redirected_locations.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <unistd.h>

namespace install::test {

RedirectedLocations::RedirectedLocations()
{
    set("HOME", path("home"));
    set("XDG_DATA_HOME", dataHome());
    set("XDG_CONFIG_HOME", configHome());
    set("KRT2910_WINDOWS_DIR", windowsFolder());
    set("KRT2910_SYSTEM_REGISTRY_DIR", systemRegistry());
    set("KRT2910_USER_REGISTRY_DIR", userRegistry());
    // Just the home folder is made here; the others are left for the tested code to create.
    QDir().mkpath(path("home"));
}

RedirectedLocations::~RedirectedLocations()
{
    // Newest first: a variable set twice has two records, and the oldest value must be written
    // last.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
        if (it->second.first)
            qputenv(it->first.constData(), it->second.second);
        else
            qunsetenv(it->first.constData());
    }
}

QString RedirectedLocations::path(const QString& relative) const
{
    return relative.isEmpty() ? dir.path() : dir.path() + '/' + relative;
}

void RedirectedLocations::set(const char* name, const QString& value)
{
    // The flag keeps an unset variable apart from an empty one, so it is unset again afterwards.
    saved.push_back({name, {qEnvironmentVariableIsSet(name), qgetenv(name)}});
    qputenv(name, QFile::encodeName(value));
}

QString writeFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(contents);
    return path;
}

// A file that cannot be opened reads as empty, like an empty file.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray waitForContents(const QString& path, const QByteArray& expected)
{
    const QDeadlineTimer deadline(10000);
    QByteArray contents = readFile(path);
    // On timeout the last contents read are returned, so the caller's comparison fails with them.
    while (contents != expected && !deadline.hasExpired()) {
        QThread::msleep(10);
        contents = readFile(path);
    }
    return contents;
}

bool runningAsRoot()
{
    return geteuid() == 0;
}

}  // namespace install::test

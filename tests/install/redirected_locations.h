#pragma once

#include "tests/support/qt_printers.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace install::test {

// A temporary folder with every folder the installer writes redirected into it: home, data and
// config homes, the Windows folder and both registry folders. Restores the environment after.
class RedirectedLocations {
public:
    RedirectedLocations();
    ~RedirectedLocations();
    RedirectedLocations(const RedirectedLocations&) = delete;
    RedirectedLocations& operator=(const RedirectedLocations&) = delete;

    QString path(const QString& relative = {}) const;
    // Sets a variable for the life of this object.
    void set(const char* name, const QString& value);

    QString windowsFolder() const { return path("windows"); }
    QString dataHome() const { return path("data"); }
    QString configHome() const { return path("config"); }
    QString systemRegistry() const { return path("system-registry"); }
    QString userRegistry() const { return path("user-registry"); }

private:
    QTemporaryDir dir;
    std::vector<std::pair<QByteArray, std::pair<bool, QByteArray>>> saved;
};

// Writes a file, making its folder; returns its path.
QString writeFile(const QString& path, const QByteArray& contents);
QByteArray readFile(const QString& path);
// The file's contents once a started program has written the expected ones into it (it may
// exist before it is written, and be written in pieces); waits ten seconds at most.
QByteArray waitForContents(const QString& path, const QByteArray& expected);
bool runningAsRoot();

}  // namespace install::test

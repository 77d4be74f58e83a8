/*
 * Builds the small installation disk and the fixed system facts that the install tests run
 * against. Calling makeDisk again for the same locations rewrites its own files in the same folder
 * and leaves extra ones there, so a test can add a file before or after it.
 */
#include "tests/install/install_fixture.h"

#include <QFile>

namespace install::test {

void makeExecutable(const QString& path)
{
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

Disk makeDisk(const RedirectedLocations& dir, const QByteArray& manifest)
{
    Disk disk;
    disk.folder = dir.path("disk");
    disk.program = writeFile(disk.folder + "/Install", "#!/bin/sh\n# the installer\n");
    makeExecutable(disk.program);
    makeExecutable(writeFile(disk.folder + "/KRT2910", "#!/bin/sh\n# the kit program\n"));
    const QString readme = writeFile(disk.folder + "/readme.txt", "read me");
    // The read-only mark lets a test see that the installed copy becomes writable for its owner.
    QFile::setPermissions(readme, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    writeFile(disk.folder + "/help.hlp", "help");
    writeFile(disk.folder + "/template.kcm", "template");
    disk.manifest = writeFile(disk.folder + "/UNINST.INI", manifest);
    return disk;
}

install::OsFacts fixedOsFacts(const QString& systemName)
{
    install::OsFacts facts;
    facts.versionRead = true;
    facts.extendedRead = true;
    facts.platformId = install::platform::linuxSystem;
    facts.major = 6;
    facts.minor = 1;
    facts.build = 0x10005;
    facts.servicePack = "x86_64";
    facts.systemName = systemName;
    return facts;
}

}  // namespace install::test

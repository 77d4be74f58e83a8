#pragma once

#include "install/core/system/os_facts.h"
#include "tests/install/redirected_locations.h"

#include <QByteArray>
#include <QString>

namespace install::test {

// An installation disk in the temporary folder: a stand-in for the install program, an
// executable KRT2910, a read-only read-me, a help file, a ShellNew template and UNINST.INI
// (with the given text after its [Main] section).
struct Disk {
    QString folder;
    QString program;
    QString manifest;
};

inline const QByteArray diskMain = "[Main]\n"
                                   "Path=/proposed/Kit\n"
                                   "Group=Torva EVKIT\n"
                                   "Version=1.0\n"
                                   "FILE1=KRT2910,Evaluation Kit,ICON\n"
                                   "FILE2=readme.txt,Read me\n"
                                   "FILE3=help.hlp,Help\n";

inline const QByteArray diskSections = "[Windows]\n"
                                       "SHELLNEW1=template.kcm\n"
                                       "[RegKeysToInstall]\n"
                                       "R1=HKCR\\.kcm,,Kit.Font\n"
                                       "R2=HKCR\\Kit.Font\\shell\\open\\command,,/proposed/Kit/KRT2910 %1\n"
                                       "[RegKeysToRemove]\n"
                                       "K1=HKCR\\.kcm\n"
                                       "K2=HKCR\\Kit.Font\n";

Disk makeDisk(const RedirectedLocations& dir, const QByteArray& manifest = diskMain + diskSections);

void makeExecutable(const QString& path);

// A fixed 64-bit Linux system of the given name, so that a test sees the same texts on every
// machine.
install::OsFacts fixedOsFacts(const QString& systemName);

}  // namespace install::test

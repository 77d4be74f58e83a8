#pragma once

#include <QString>
#include <QStringList>

namespace install {

// Section and key names of UNINST.INI.
namespace manifest {
inline const QString mainSection = QStringLiteral("Main");
inline const QString windowsSection = QStringLiteral("Windows");
inline const QString sizeSection = QStringLiteral("Size");
inline const QString checksumSection = QStringLiteral("Checksum");
inline const QString regKeysToInstallSection = QStringLiteral("RegKeysToInstall");
inline const QString regKeysToRemoveSection = QStringLiteral("RegKeysToRemove");
inline const QString postLaunchSection = QStringLiteral("PostLaunch");
inline const QString testedSection = QStringLiteral("Tested");
inline const QString pathKey = QStringLiteral("Path");
inline const QString groupKey = QStringLiteral("Group");
inline const QString versionKey = QStringLiteral("Version");
// The manifest's name on the installation disk and in the destination folder.
inline const QString diskName = QStringLiteral("UNINST.INI");
inline const QString installedName = QStringLiteral("Uninst.ini");
}  // namespace manifest

// One "key=value" text of an enumerated section, split at its first "=".
QString entryKey(const QString& entryText);
QString entryValue(const QString& entryText);

// True when the entry's key, in upper case, begins with the prefix (such as "FILE" or "RUN").
bool keyBeginsWith(const QString& entryText, const QString& upperPrefix);

struct FileEntry {
    QString fileName;
    QString description;
    bool shortcutWanted = false;
};

// A [Main] entry whose key begins with "FILE": file name, then description, then ",ICON".
FileEntry parseFileEntry(const QString& entryText);
// The disk check's wider rule: "FILE" anywhere in the upper-case key.
bool isCheckedFileEntry(const QString& entryText);

// A name that stands for one file directly in its folder: not empty, no path separator or NUL,
// not "." or "..". Anything else is refused by the install and the removal.
bool isPlainFileName(const QString& name);

}  // namespace install

/*
 * Finds files whose names may differ in case from the wanted ones, and copies files by way of a
 * temporary neighbour. resolvedPath splits a path and leaves the search to pathInFolder, which
 * prefers an exact match and otherwise takes the first match in name order.
 */
#include "file_lookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace install {

QString pathInFolder(const QString& folder, const QString& name)
{
    const QString exact = folder + '/' + name;
    if (name.isEmpty() || QFileInfo::exists(exact))
        return exact;
    const QStringList entries =
        QDir(folder.isEmpty() ? QStringLiteral("/") : folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + '/' + entry;
    }
    return exact;
}

QString resolvedPath(const QString& path)
{
    const int slash = path.lastIndexOf('/');
    // A bare name is looked up in "." and the leading "./" is cut off again.
    if (slash < 0)
        return pathInFolder(QStringLiteral("."), path).mid(2);
    return pathInFolder(path.left(slash), path.mid(slash + 1));
}

bool clearReadOnly(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    return file.setPermissions(file.permissions() | QFileDevice::WriteOwner);
}

bool copyReplacing(const QString& source, const QString& target)
{
    if (!QFileInfo(source).isFile())
        return false;
    // The part file lies in the target's folder, so the rename stays within one file system and
    // swaps the target in one step. A leftover is removed first because QFile::copy does not
    // overwrite.
    const QString part = target + QStringLiteral(".part-%1").arg(getpid());
    QFile::remove(part);
    if (!QFile::copy(source, part))
        return false;
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(part);
        return false;
    }
    return true;
}

}  // namespace install

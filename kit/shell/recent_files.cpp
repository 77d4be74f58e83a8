/*
 * Keeps a list of file names, newest first, in numbered keys of one settings section.
 * withRecentFile() only computes the new list; loading and saving are separate steps that the
 * caller joins.
 */
#include "kit/shell/recent_files.h"

#include "kit/files/settings_file.h"

#include <QUrl>

namespace kit {

namespace {

// Index 0 is stored as "File1".
QString Key(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

}  // namespace

QStringList withRecentFile(QStringList files, const QString& file)
{
    // Removed before it is put in front, so adding B to A, B, C gives B, A, C without a duplicate.
    files.removeAll(file);
    files.prepend(file);
    while (files.size() > RecentFilesKept)
        files.removeLast();
    return files;
}

QStringList loadRecentFiles(const QString& settingsFile, const QString& section)
{
    SettingsFile settings;
    QString reason;
    // Settings that cannot be read count as an empty list, and the reason is dropped.
    if (!settings.read(settingsFile, reason))
        return {};
    QStringList files;
    for (int index = 0; index < RecentFilesKept; ++index) {
        const QString name =
            QUrl::fromPercentEncoding(settings.value(section, Key(index)).value_or(QString()).toLatin1());
        if (!name.isEmpty())
            files << name;
    }
    return files;
}

SaveResult saveRecentFiles(const QString& settingsFile, const QString& section, const QStringList& files)
{
    SettingsFile settings;
    QString reason;
    // Stops before anything is written, so a failed read cannot replace the user's other settings.
    if (!settings.readForChange(settingsFile, reason))
        return {false, reason};
    // Each name percent-encoded, so that blanks, quotes, comment marks and line ends survive the
    // settings file's lines.
    for (int index = 0; index < RecentFilesKept; ++index) {
        // Every slot is written, with blanks past the end of the list, so no old entries remain
        // after a shorter list.
        const QString name = index < files.size() ? files[index] : QString();
        settings.setValue(section, Key(index), QString::fromLatin1(QUrl::toPercentEncoding(name, "/")));
    }
    return saveWholeFile(settingsFile, settings.text(), Durability::Unsynced);
}

}  // namespace kit

#pragma once

#include "kit/files/whole_file.h"

#include <QString>
#include <QStringList>

namespace kit {

// The files of a kind last opened or saved, newest first, as File > Recent Files lists them.
constexpr int RecentFilesKept = 6;

// The list with the file put first, once, and cut to RecentFilesKept.
QStringList withRecentFile(QStringList files, const QString& file);

// The settings file's section of one kind ("RecentScreens", "RecentFonts"): the list kept there,
// empty when there is none or the file cannot be read; and the list written there, every other
// line of the file kept.
QStringList loadRecentFiles(const QString& settingsFile, const QString& section);
SaveResult saveRecentFiles(const QString& settingsFile, const QString& section, const QStringList& files);

}  // namespace kit

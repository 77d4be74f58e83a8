#pragma once

#include "install/core/menu/command_line.h"

#include <QString>

#include <optional>

namespace install {

// Program Manager groups and items as entries of the desktop's application menu, after the
// freedesktop menu and desktop-entry standards: a group is a submenu (a .menu file merged
// into the applications menu and its .directory entry), an item a .desktop entry in that submenu.
namespace menu {

QString applicationsFolder();
QString directoriesFolder();
QString mergedMenusFolder();

QString groupFile(const QString& group);
QString directoryFile(const QString& group);
QString itemFile(const QString& group, const QString& item);

// The Exec line of a desktop entry that starts the command; a file that is not a program is
// opened with xdg-open.
QString execLine(const CommandLine& command);

// Each entry is written whole and valid, or not at all: nothing when it was written, else why
// not. A text the entry holds must be UTF-8 (a file name that is not cannot be named in it) and
// hold no control character but a tab or a line end.
std::optional<QString> writeGroup(const QString& group);
// Removes the group's submenu and all its items.
void removeGroup(const QString& group);
std::optional<QString> writeItem(const QString& group, const QString& item, const CommandLine& command,
                                 const QString& workingFolder);
void removeItem(const QString& group, const QString& item);

}  // namespace menu

}  // namespace install

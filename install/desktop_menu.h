#pragma once

#include "command_line.h"

#include <QString>

namespace install {

// Program Manager groups and items as entries of the desktop's application menu, after the
// freedesktop menu and desktop-entry standards: a group is a submenu (a .menu file merged
// into the applications menu and its .directory entry), an item a .desktop entry in that submenu.
namespace desktop_menu {

QString applicationsFolder();
QString directoriesFolder();
QString mergedMenusFolder();

QString groupFile(const QString& group);
QString directoryFile(const QString& group);
QString itemFile(const QString& group, const QString& item);

// The Exec line of a desktop entry that starts the command; a file that is not a program is
// opened with xdg-open.
QString execLine(const CommandLine& command);

bool writeGroup(const QString& group);
// Removes the group's submenu and all its items.
void removeGroup(const QString& group);
bool writeItem(const QString& group, const QString& item, const CommandLine& command, const QString& workingFolder);
void removeItem(const QString& group, const QString& item);

}  // namespace desktop_menu

}  // namespace install

#pragma once

#include <QString>

#include <optional>

namespace install {

// What an install or a removal works with, taken from the window when the user starts it.
struct RunSettings {
    // The installation disk's folder: the folder of the running program.
    QString sourceFolder;
    // The running program's own file, copied as the uninstaller.
    QString programFile;
    // [Main] Path as read at start-up; replaced by the destination in registry data.
    QString proposedFolder;
    QString destination;
    QString group;
    // A failed disk check's message; it turns the final message into a failure.
    QString failureText;
};

enum class RunOutcome { Finished, Refused };

// The settings with a destination typed as "~" or "~/..." taken in the user's home folder.
RunSettings withHomeExpanded(RunSettings settings);

// Why the settings cannot be used (an empty destination would put every file into the root
// folder; a group that is empty, or only backslashes and blanks, names no uninstall entry of its
// own and would address every program's; a relative destination would depend on the folder the
// program was started in); nothing when they can.
std::optional<QString> refusalOf(const RunSettings& settings);

// The message shown for a manifest file or template name that names another folder, or that holds
// a NUL byte (shown as \0), with which the system would take another file.
QString refusedNameMessage(const QString& name);

inline const QString uninstallerName = QStringLiteral("UnTorva.exe");
inline const QString shellNewFolderName = QStringLiteral("ShellNew");
inline const QString manifestDescription = QStringLiteral("UnInstall Database");

}  // namespace install

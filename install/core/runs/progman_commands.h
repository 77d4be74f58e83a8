#pragma once

#include "install/core/menu/program_manager.h"
#include "install/core/runs/run_view.h"

#include <QString>

namespace install {

// Sends one command text, showing it in the status line with "dde: ", then "dde done: " or
// "failed: "; true when it could be sent.
bool progmanCommand(ProgmanConversation& conversation, RunView& view, const QString& command);

// Texts in double quotes carry a double quote written twice.
QString createGroupCommand(const QString& group);
QString deleteGroupCommand(const QString& group);

// ReplaceItem, then, only when that was sent, AddItem for the target in the current group.
void addFileShortcut(ProgmanConversation& conversation, RunView& view, const QString& description,
                     const QString& targetPath);
// The same for the "UnInstall" item that starts the uninstaller with its working folder.
void addUninstallerShortcut(ProgmanConversation& conversation, RunView& view, const QString& uninstallCommand,
                            const QString& uninstallerPath, const QString& windowsFolder);

}  // namespace install

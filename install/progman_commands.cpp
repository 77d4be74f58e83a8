/*
 * Builds the bracketed command strings that Program Manager takes over DDE. progmanCommand sends a
 * string and reports it on the view before and after; its result decides whether the shortcut
 * functions go on to their second command.
 */
#include "progman_commands.h"

namespace install {

bool progmanCommand(ProgmanConversation& conversation, RunView& view, const QString& command)
{
    view.showStatus(QStringLiteral("dde: ") + command);
    if (!conversation.execute(command)) {
        view.showStatus(QStringLiteral("failed: ") + command);
        return false;
    }
    view.showStatus(QStringLiteral("dde done: ") + command);
    return true;
}

QString createGroupCommand(const QString& group)
{
    // Both places marked %1 take the same name, so one argument fills the two commands.
    return QStringLiteral("[CreateGroup(\"%1\")][ShowGroup(\"%1\",1)]").arg(group);
}

QString deleteGroupCommand(const QString& group)
{
    return QStringLiteral("[DeleteGroup(\"%1\")]").arg(group);
}

void addFileShortcut(ProgmanConversation& conversation, RunView& view, const QString& description,
                     const QString& targetPath)
{
    // ReplaceItem deletes the old item and keeps its position for the next AddItem, so the order
    // matters.
    if (progmanCommand(conversation, view, QStringLiteral("[ReplaceItem(\"%1\")]").arg(description)))
        progmanCommand(conversation, view, QStringLiteral("[AddItem(\"%1\",\"%2\")]").arg(targetPath, description));
}

void addUninstallerShortcut(ProgmanConversation& conversation, RunView& view, const QString& uninstallCommand,
                            const QString& uninstallerPath, const QString& windowsFolder)
{
    // The uninstall command goes in as given, without the quotes that the other values get, so it
    // has to bring its own where it needs them.
    if (progmanCommand(conversation, view, QStringLiteral("[ReplaceItem(\"UnInstall\")]")))
        progmanCommand(conversation, view,
                       QStringLiteral("[AddItem(%1,\"UnInstall\",\"%2\",\"0\",\"0\",\"0\",\"%3\")]")
                           .arg(uninstallCommand, uninstallerPath, windowsFolder));
}

}  // namespace install

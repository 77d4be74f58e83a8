/*
 * Builds the bracketed DDE command texts for the Start Menu group and its items and sends them
 * through one conversation. Texts pass through quoted or commandLineArgument before they are
 * placed in a command, and progmanCommand sends the result and reports each stage on the view. The
 * shortcut functions chain two commands, so the second depends on the first one's result.
 */
#include "install/core/runs/progman_commands.h"

namespace install {

namespace {

// An argument in double quotes; a double quote inside it is written twice.
QString quoted(QString text)
{
    // The text is a copy, so replacing in place leaves the caller's string alone: a"b becomes
    // "a""b".
    return '"' + text.replace('"', QStringLiteral("\"\"")) + '"';
}

// A command line is sent unquoted unless it holds what would end an unquoted argument.
QString commandLineArgument(const QString& commandLine)
{
    // Blanks inside the line do not force quotes, but leading or trailing ones do: "/w/u.exe x"
    // goes out as it is, "/w/u.exe a,b" is quoted because of the comma.
    const bool plain = !commandLine.contains('"') && !commandLine.contains(',') && !commandLine.contains(']') &&
                       commandLine == commandLine.trimmed();
    return plain ? commandLine : quoted(commandLine);
}

}  // namespace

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
    return QStringLiteral("[CreateGroup(%1)][ShowGroup(%1,1)]").arg(quoted(group));
}

QString deleteGroupCommand(const QString& group)
{
    return QStringLiteral("[DeleteGroup(%1)]").arg(quoted(group));
}

void addFileShortcut(ProgmanConversation& conversation, RunView& view, const QString& description,
                     const QString& targetPath)
{
    // Both texts go into one arg call, which fills the places in a single pass, so a "%2" inside
    // the path is not taken for a place.
    if (progmanCommand(conversation, view, QStringLiteral("[ReplaceItem(%1)]").arg(quoted(description))))
        progmanCommand(conversation, view,
                       QStringLiteral("[AddItem(%1,%2)]").arg(quoted(targetPath), quoted(description)));
}

void addUninstallerShortcut(ProgmanConversation& conversation, RunView& view, const QString& uninstallCommand,
                            const QString& uninstallerPath, const QString& windowsFolder)
{
    if (progmanCommand(conversation, view, QStringLiteral("[ReplaceItem(\"UnInstall\")]")))
        progmanCommand(conversation, view,
                       QStringLiteral("[AddItem(%1,\"UnInstall\",%2,\"0\",\"0\",\"0\",%3)]")
                           .arg(commandLineArgument(uninstallCommand), quoted(uninstallerPath), quoted(windowsFolder)));
}

}  // namespace install

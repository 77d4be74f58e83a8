#include "install/core/menu/program_manager.h"

#include "install/core/menu/desktop_menu.h"
#include "install/core/system/locations.h"

#include <QFileInfo>

#include <utility>
#include <QCoreApplication>

namespace install {

ProgramManager::ProgramManager()
    : isConnected(folderUsable(menu::applicationsFolder()) && folderUsable(menu::directoriesFolder()) &&
                  folderUsable(menu::mergedMenusFolder()))
{
}

bool ProgramManager::execute(const QString& commandText)
{
    if (!isConnected)
        return false;
    // A text that does not parse changes nothing and still returns true: false stands only for a
    // missing connection.
    if (const auto commands = parseDdeCommands(commandText)) {
        for (const DdeCommand& command : *commands)
            carryOut(command);
    }
    return true;
}

QStringList ProgramManager::takeLeftOut()
{
    // Hands the reasons over and empties the list, so none is reported twice.
    return std::exchange(leftOut, {});
}

void ProgramManager::carryOut(const DdeCommand& command)
{
    const QString name = command.name.toLower();
    const QString first = command.arguments.value(0);
    if (name == QLatin1String("creategroup") && !first.isEmpty()) {
        // Items that follow a group that was not made go nowhere, not into the group before it.
        const auto problem = menu::writeGroup(first);
        currentGroup = problem ? QString() : first;
        if (problem)
            leftOut << QCoreApplication::translate("install::Menu", "The Start Menu group \"%1\" was not made: %2")
                           .arg(first, *problem);
    } else if (name == QLatin1String("showgroup") && !first.isEmpty()) {
        if (QFileInfo::exists(menu::groupFile(first)))
            currentGroup = first;
    } else if (name == QLatin1String("replaceitem") && !currentGroup.isEmpty()) {
        menu::removeItem(currentGroup, first);
    } else if (name == QLatin1String("additem") && !first.isEmpty()) {
        addItem(command.arguments);
    } else if (name == QLatin1String("deletegroup") && !first.isEmpty()) {
        menu::removeGroup(first);
        if (currentGroup.compare(first, Qt::CaseInsensitive) == 0)
            currentGroup.clear();
    }
}

// AddItem(command line[, name[, icon file, icon index, x, y[, working folder]]]).
void ProgramManager::addItem(const QStringList& arguments)
{
    const CommandLine command = splitProgramAndRest(arguments.value(0));
    QString item = arguments.value(1);
    if (item.isEmpty())
        item = QFileInfo(command.program).completeBaseName();
    if (currentGroup.isEmpty()) {
        leftOut << QCoreApplication::translate("install::Menu",
                                               "The shortcut \"%1\" was not made: it has no Start Menu group")
                       .arg(item);
        return;
    }
    QString workingFolder = arguments.value(6);
    if (workingFolder.isEmpty() && command.program.contains('/'))
        workingFolder = QFileInfo(command.program).path();
    if (const auto problem = menu::writeItem(currentGroup, item, command, workingFolder))
        leftOut
            << QCoreApplication::translate("install::Menu", "The shortcut \"%1\" was not made: %2").arg(item, *problem);
}

}  // namespace install

/*
 * Prepares and checks the settings of a run before anything is changed. A run first calls
 * withHomeExpanded and then refusalOf, which relies on that order because it accepts only
 * destinations that begin with "/".
 */
#include "install/core/runs/run_settings.h"

#include "install/core/system/locations.h"

#include <QCoreApplication>

namespace install {

RunSettings withHomeExpanded(RunSettings settings)
{
    settings.destination = locations::expandedHome(settings.destination);
    return settings;
}

std::optional<QString> refusalOf(const RunSettings& settings)
{
    // Tested before the full-path rule, so that an empty field gets its own message.
    if (settings.destination.trimmed().isEmpty())
        return QCoreApplication::translate("install::Runs",
                                           "The destination folder is empty. Enter the folder for the program files.");
    // A form such as "~x/apps" is not expanded by expandedHome and so ends up here.
    if (!settings.destination.startsWith('/'))
        return QCoreApplication::translate(
                   "install::Runs",
                   "The destination folder \"%1\" is not a full path. Enter a folder that begins with / or ~/.")
            .arg(settings.destination);
    if (QString(settings.group).remove('\\').trimmed().isEmpty())
        return QCoreApplication::translate("install::Runs",
                                           "The Start Menu group is empty. Enter a name for the group.");
    return std::nullopt;
}

QString refusedNameMessage(const QString& name)
{
    // The NUL is replaced by a visible \0 in a copy.
    if (name.contains(QChar(0))) {
        return QCoreApplication::translate("install::Runs",
                                           "The file name \"%1\" was refused: a file name must not hold a NUL byte.")
            .arg(QString(name).replace(QChar(0), QLatin1String("\\0")));
    }
    return QCoreApplication::translate("install::Runs",
                                       "The file name \"%1\" was refused: a file name must not name a folder.")
        .arg(name);
}

}  // namespace install

#include "install/core/manifest/startup.h"

#include "install/core/manifest/file_lookup.h"
#include "install/core/manifest/manifest.h"

#include <QCoreApplication>

namespace install {

QString commandLineText(const QStringList& arguments)
{
    return arguments.join(' ');
}

QString sourceFolderOf(const QString& programFile)
{
    const int slash = programFile.lastIndexOf('/');
    return slash < 0 ? QString() : programFile.left(slash);
}

StartupMode startupMode(QString commandLine, const QString& sourceFolder)
{
    StartupMode mode;
    const QString verify = QStringLiteral("--verify");
    const int at = commandLine.indexOf(verify);
    if (at >= 0) {
        commandLine.remove(at, verify.size());
        // In "/opt/kit/Uninst.ini --verify" a blank stays behind the path, which would otherwise
        // become part of the file name looked up.
        commandLine = commandLine.trimmed();
        mode.verifyOnStart = true;
    }
    mode.removeMode = !commandLine.isEmpty();
    mode.manifestPath = mode.removeMode ? resolvedPath(commandLine) : pathInFolder(sourceFolder, manifest::diskName);
    return mode;
}

QString manifestNotFoundMessage(const QString& manifestPath, const QString& readProblem)
{
    const QString why =
        !readProblem.isEmpty()
            ? QCoreApplication::translate("install::Manifest", "%1 cannot be read: %2.").arg(manifestPath, readProblem)
        : isFile(manifestPath)
            ? QCoreApplication::translate("install::Manifest", "%1 has no [Main] Path or Group.").arg(manifestPath)
            : QCoreApplication::translate("install::Manifest", "%1 was not found.").arg(manifestPath);
    return QCoreApplication::translate("install::Manifest",
                                       "Error: Torva EV Kit installer can't find UNINST.INI file.\n") +
           why;
}

}  // namespace install

/*
 * Carries out an installation: copies the files a manifest lists, makes the menu entries,
 * registers the uninstaller and starts the follow-up programs. runInstall expands and checks the
 * typed settings, then an InstallRun works through the steps in the order set by run(), where
 * later steps use files and paths left by earlier ones. A failed copy does not stop the run but
 * adds a line to notCopied. showFinalMessage reports success or failure from those lines, the menu
 * entries left out and the disk check's text.
 */
#include "install_run.h"

#include "file_lookup.h"
#include "file_names.h"
#include "launcher.h"
#include "locations.h"
#include "manifest.h"
#include "progman_commands.h"
#include "registry_operations.h"

#include <dialogs.h>

#include <QDir>

#include <cstring>

namespace install {

namespace {

// Holds references to the manifest, settings, conversation and view, so these must outlive it;
// runInstall keeps the expanded settings in a local variable for that. notCopied is not cleared
// between runs, so each installation needs its own object.
class InstallRun {
public:
    InstallRun(const IniFile& manifest, const RunSettings& settings, ProgmanConversation& conversation, RunView& view)
        : manifest(manifest), settings(settings), conversation(conversation), view(view)
    {
    }

    void run();

private:
    void processManifestFile(const QString& fileName, const QString& description, bool shortcutWanted);
    void copyTemplates();
    void copyUninstaller();
    void updateInstalledManifest();
    void postLaunch();
    void showSteps(const QString& fileName, const QString& description, const QString& status);
    bool copy(const QString& shownName, const QString& source, const QString& target);
    void showFinalMessage();

    const IniFile& manifest;
    const RunSettings& settings;
    ProgmanConversation& conversation;
    RunView& view;
    // Both paths are empty until run() sets them, and copyTemplates and copyUninstaller build on
    // them.
    QString windowsFolder;
    QString uninstallerPath;
    // One line for each file that had to be copied and was not.
    QStringList notCopied;
};

// Copies a file and clears the read-only attribute of the copy; a file that could not be copied
// is noted for the final message.
bool InstallRun::copy(const QString& shownName, const QString& source, const QString& target)
{
    if (const int error = copyReplacing(source, target)) {
        notCopied << QStringLiteral("%1 was not copied: %2").arg(shownName, QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    // The copy takes over the source's permissions, so a read-only source would leave a read-only
    // file that the next writer could not open.
    clearReadOnly(target);
    return true;
}

void InstallRun::showSteps(const QString& fileName, const QString& description, const QString& status)
{
    view.showFileName(fileName);
    view.showDescription(description);
    view.showStatus(status);
}

void InstallRun::processManifestFile(const QString& fileName, const QString& description, bool shortcutWanted)
{
    showSteps('[' + fileName + ']', '[' + description + ']', QStringLiteral("Copying file..."));
    // The check comes before the name is joined to a folder. An empty name is passed over
    // silently, any other refused name brings a warning, and the run goes on with the next entry.
    if (!isPlainFileName(fileName)) {
        if (!fileName.isEmpty())
            ui::showMessage(ui::MessageType::Warning, view.messageCaption(), refusedNameMessage(fileName));
        return;
    }
    // Messages show the manifest's text, while paths need the form that carries the file's own
    // bytes. Both folders are searched for another spelling, so README.TXT can replace an existing
    // readme.txt.
    const QString name = fileNameFromManifest(fileName);
    const QString target = pathInFolder(settings.destination, name);
    // Without its file there is no shortcut; the failure is already noted for the final message.
    if (!copy(fileName, pathInFolder(settings.sourceFolder, name), target))
        return;
    if (shortcutWanted)
        addFileShortcut(conversation, view, description, target);
}

void InstallRun::copyTemplates()
{
    const QString shellNew = windowsFolder + '/' + shellNewFolderName;
    // The member and the namespace share the name manifest; before "::" the compiler ignores
    // variables, so both uses work side by side.
    for (const QString& entry : manifest.readSectionValues(manifest::windowsSection)) {
        if (!keyBeginsWith(entry, QStringLiteral("SHELLNEW")))
            continue;
        const QString name = entryValue(entry);
        showSteps('[' + name + ']', QStringLiteral("[Windows\\ShellNew\\") + name + ']', QStringLiteral("Copying file..."));
        if (!isPlainFileName(name)) {
            ui::showMessage(ui::MessageType::Warning, view.messageCaption(), refusedNameMessage(name));
            continue;
        }
        const QString fileName = fileNameFromManifest(name);
        copy(name, pathInFolder(settings.sourceFolder, fileName), pathInFolder(shellNew, fileName));
    }
}

void InstallRun::copyUninstaller()
{
    showSteps('[' + uninstallerPath + ']', QStringLiteral("[Torva UnInstall program]"), QStringLiteral("Copying file..."));
    clearReadOnly(uninstallerPath);
    copy(uninstallerPath, settings.programFile, uninstallerPath);
}

void InstallRun::updateInstalledManifest()
{
    // The constructor reads the file at once, so the manifest must already be in the destination
    // folder.
    IniFile installed(pathInFolder(settings.destination, manifest::diskName));
    clearReadOnly(installed.fileName());
    view.showStatus(QStringLiteral("Updating uninstall database..."));
    // writeString stores one byte per character, so the folder is first spelled out as its UTF-8
    // bytes: "ü" is written as C3 BC.
    installed.writeString(manifest::mainSection, manifest::pathKey, manifestTextOf(settings.destination));
    installed.writeString(manifest::mainSection, manifest::groupKey, manifestTextOf(settings.group));
}

void InstallRun::postLaunch()
{
    for (const QString& entry : manifest.readSectionValues(manifest::postLaunchSection)) {
        if (keyBeginsWith(entry, QStringLiteral("RUN"))) {
            // The program is taken from the destination folder with its name in capitals, so the
            // value "readme.txt" becomes "README.TXT" there.
            const QString command = settings.destination + '/' + entryValue(entry).toUpper();
            view.showFileName(QStringLiteral("Post-Launch:"));
            view.showDescription(command);
            ui::showMessage(ui::MessageType::Plain, QStringLiteral("Installer"),
                            QStringLiteral("Post-Launching ") + command);
            launchWithFallback(command, view.messageCaption());
        } else if (keyBeginsWith(entry, QStringLiteral("WAIT"))) {
            // Here the value is a whole command line, split into words and used without the
            // destination folder in front.
            runProgram(splitCommandLine(entryValue(entry).toUpper()));
        }
    }
}

void InstallRun::run()
{
    windowsFolder = locations::windowsFolder();
    QDir().mkpath(windowsFolder + '/' + shellNewFolderName);
    uninstallerPath = windowsFolder + '/' + uninstallerName;

    showSteps(settings.destination, QStringLiteral("Folder containing program files"), QStringLiteral("Creating folder..."));
    // makeFolder creates one level only and its result is not used; if the folder is missing, the
    // copies into it fail and are listed at the end.
    makeFolder(settings.destination);
    progmanCommand(conversation, view, createGroupCommand(settings.group));

    const QStringList entries = manifest.readSectionValues(manifest::mainSection);
    // The range counts all entries of the main section, not just the files, and the last position
    // set is one below it; finishProgress closes the gap.
    view.setProgressRange(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        view.setProgressPosition(i);
        if (keyBeginsWith(entries[i], QStringLiteral("FILE"))) {
            const FileEntry file = parseFileEntry(entries[i]);
            processManifestFile(file.fileName, file.description, file.shortcutWanted);
        }
    }
    copyTemplates();
    // The manifest travels the same way as the listed files, without a shortcut. It has to be
    // copied before updateInstalledManifest writes the folder and group into it.
    processManifestFile(manifest::installedName, manifestDescription, false);
    copyUninstaller();

    const QString uninstallCommand = uninstallerPath + ' ' + pathInFolder(settings.destination, manifest::diskName);
    view.showStatus(QStringLiteral("Creating shortcut..."));
    addUninstallerShortcut(conversation, view, uninstallCommand, uninstallerPath, windowsFolder);
    view.showStatus(QStringLiteral("Registering uninstall program..."));
    registerUninstaller(settings.group, uninstallCommand, view.messageCaption());
    updateInstalledManifest();
    installRegistryEntries(manifest.readSectionValues(manifest::regKeysToInstallSection), settings.proposedFolder,
                           settings.destination, view);
    postLaunch();

    view.finishProgress();
    view.showStatus(QStringLiteral("Finished."));
    showFinalMessage();
}

// A failed disk check, a file that was not copied or a menu entry that was not made makes the
// install a failure.
void InstallRun::showFinalMessage()
{
    QStringList failures = notCopied + conversation.takeLeftOut();
    // The disk check's text goes first, ahead of the files not copied and the menu entries left
    // out.
    if (!settings.failureText.isEmpty())
        failures.prepend(settings.failureText);
    if (failures.isEmpty())
        ui::showMessage(ui::MessageType::Plain, view.messageCaption(), QStringLiteral("Installation is complete."));
    else
        ui::showMessage(ui::MessageType::Error, view.messageCaption(),
                        QStringLiteral("Installation failed.\n") + failures.join('\n'));
}

}  // namespace

RunOutcome runInstall(const IniFile& manifest, const RunSettings& typedSettings, ProgmanConversation& conversation,
                      RunView& view)
{
    // The home folder is expanded before the check, so refusalOf judges the settings that will be
    // used. A refusal returns before run() has created anything.
    const RunSettings settings = withHomeExpanded(typedSettings);
    if (const auto refusal = refusalOf(settings)) {
        ui::showMessage(ui::MessageType::Error, view.messageCaption(), *refusal);
        return RunOutcome::Refused;
    }
    InstallRun(manifest, settings, conversation, view).run();
    return RunOutcome::Finished;
}

}  // namespace install

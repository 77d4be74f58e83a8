#include "install/core/runs/install_run.h"

#include "install/core/manifest/file_lookup.h"
#include "install/core/manifest/file_names.h"
#include "install/core/menu/launcher.h"
#include "install/core/system/locations.h"
#include "install/core/manifest/manifest.h"
#include "install/core/runs/progman_commands.h"
#include "install/core/runs/registry_operations.h"

#include "ui/dialogs.h"

#include <QDir>
#include <QVector>

#include <cstring>
#include <utility>
#include <QCoreApplication>

namespace install {

namespace {

// Good for one run, since its lists and flags are never reset. It holds references only, so the
// manifest, settings, conversation and view must outlive it.
class InstallRun {
public:
    InstallRun(const IniFile& manifest, const RunSettings& settings, ProgmanConversation& conversation, RunView& view)
        : manifest(manifest), settings(settings), conversation(conversation), view(view)
    {
    }

    void run();

private:
    // A file of the manifest that was copied into the destination folder.
    struct CopiedFile {
        // The full path in the destination folder, used for the shortcut and for deletion.
        QString target;
        QString description;
        bool shortcutWanted = false;
        // Nothing had the target's name before the copy.
        bool isNew = false;
    };

    void processManifestFile(const QString& fileName, const QString& description, bool shortcutWanted);
    void addShortcuts();
    void copyTemplates();
    void copyUninstaller();
    void updateInstalledManifest();
    void postLaunch();
    void installTheRest();
    void takeBack();
    void showSteps(const QString& fileName, const QString& description, const QString& status);
    bool copy(const QString& shownName, const QString& source, const QString& target);
    void showFinalMessage(bool installed);

    const IniFile& manifest;
    const RunSettings& settings;
    ProgmanConversation& conversation;
    RunView& view;
    QString windowsFolder;
    QString uninstallerPath;
    // Set only when this run created the destination folder, so that takeBack leaves a folder that
    // was there before.
    bool folderMade = false;
    QVector<CopiedFile> copied;
    // One line for each file that had to be copied and was not.
    QStringList notCopied;
};

// Copies a file and clears the read-only attribute of the copy; a file that could not be copied
// is noted for the final message.
bool InstallRun::copy(const QString& shownName, const QString& source, const QString& target)
{
    if (const int error = copyReplacing(source, target)) {
        notCopied << QCoreApplication::translate("install::Runs", "%1 was not copied: %2")
                         .arg(shownName, QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    clearReadOnly(target);
    return true;
}

void InstallRun::showSteps(const QString& fileName, const QString& description, const QString& status)
{
    view.showFileName(fileName);
    view.showDescription(description);
    view.showStatus(status);
}

// Copies one file of the manifest into the destination folder under exactly its name; its
// shortcut is added once the installation is known to stand.
void InstallRun::processManifestFile(const QString& fileName, const QString& description, bool shortcutWanted)
{
    showSteps('[' + fileName + ']', '[' + description + ']',
              QCoreApplication::translate("install::Runs", "Copying file..."));
    if (!isPlainFileName(fileName)) {
        if (!fileName.isEmpty())
            ui::showMessage(ui::MessageType::Warning, view.messageCaption(), refusedNameMessage(fileName));
        return;
    }
    const QString name = fileNameFromManifest(fileName);
    const QString target = settings.destination + '/' + name;
    const bool isNew = !exists(target);
    if (copy(fileName, pathInFolder(settings.sourceFolder, name), target))
        copied.push_back({target, description, shortcutWanted, isNew});
}

void InstallRun::addShortcuts()
{
    for (const CopiedFile& file : std::as_const(copied)) {
        if (file.shortcutWanted)
            addFileShortcut(conversation, view, file.description, file.target);
    }
}

void InstallRun::copyTemplates()
{
    const QString shellNew = windowsFolder + '/' + shellNewFolderName;
    for (const QString& entry : manifest.readSectionValues(manifest::windowsSection)) {
        if (!keyBeginsWith(entry, QStringLiteral("SHELLNEW")))
            continue;
        const QString name = entryValue(entry);
        showSteps('[' + name + ']', QStringLiteral("[Windows\\ShellNew\\") + name + ']',
                  QCoreApplication::translate("install::Runs", "Copying file..."));
        if (!isPlainFileName(name)) {
            ui::showMessage(ui::MessageType::Warning, view.messageCaption(), refusedNameMessage(name));
            continue;
        }
        const QString fileName = fileNameFromManifest(name);
        copy(name, pathInFolder(settings.sourceFolder, fileName), shellNew + '/' + fileName);
    }
}

void InstallRun::copyUninstaller()
{
    showSteps('[' + uninstallerPath + ']', QCoreApplication::translate("install::Runs", "[Torva UnInstall program]"),
              QCoreApplication::translate("install::Runs", "Copying file..."));
    clearReadOnly(uninstallerPath);
    copy(uninstallerPath, settings.programFile, uninstallerPath);
}

void InstallRun::updateInstalledManifest()
{
    IniFile installed(settings.destination + '/' + manifest::installedName);
    clearReadOnly(installed.fileName());
    view.showStatus(QCoreApplication::translate("install::Runs", "Updating uninstall database..."));
    installed.writeString(manifest::mainSection, manifest::pathKey, manifestTextOf(settings.destination));
    installed.writeString(manifest::mainSection, manifest::groupKey, manifestTextOf(settings.group));
}

void InstallRun::postLaunch()
{
    for (const QString& entry : manifest.readSectionValues(manifest::postLaunchSection)) {
        if (keyBeginsWith(entry, QStringLiteral("RUN"))) {
            const QString command = settings.destination + '/' + entryValue(entry).toUpper();
            view.showFileName(QCoreApplication::translate("install::Runs", "Post-Launch:"));
            view.showDescription(command);
            ui::showMessage(ui::MessageType::Plain, QCoreApplication::translate("install::Runs", "Installer"),
                            QCoreApplication::translate("install::Runs", "Post-Launching ") + command);
            launchWithFallback(command, view.messageCaption());
        } else if (keyBeginsWith(entry, QStringLiteral("WAIT"))) {
            runProgram(splitCommandLine(entryValue(entry).toUpper()));
        }
    }
}

// The files and the installed manifest are copied first. Without the installed manifest the
// installation could never be removed, so a run that could not copy it takes back what it
// copied and writes nothing else: no menu group, no uninstaller, no registry entry.
void InstallRun::run()
{
    windowsFolder = locations::windowsFolder();
    uninstallerPath = windowsFolder + '/' + uninstallerName;

    showSteps(settings.destination, QCoreApplication::translate("install::Runs", "Folder containing program files"),
              QCoreApplication::translate("install::Runs", "Creating folder..."));
    folderMade = !exists(settings.destination) && makeFolder(settings.destination);

    const QStringList entries = manifest.readSectionValues(manifest::mainSection);
    view.setProgressRange(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        view.setProgressPosition(i);
        if (keyBeginsWith(entries[i], QStringLiteral("FILE"))) {
            const FileEntry file = parseFileEntry(entries[i]);
            processManifestFile(file.fileName, file.description, file.shortcutWanted);
        }
    }
    const qsizetype filesCopied = copied.size();
    processManifestFile(manifest::installedName, manifestDescription, false);
    const bool manifestCopied = copied.size() > filesCopied;
    if (!manifestCopied)
        takeBack();
    else
        installTheRest();
    view.finishProgress();
    view.showStatus(QCoreApplication::translate("install::Runs", "Finished."));
    view.showRunEnded();
    showFinalMessage(manifestCopied);
}

void InstallRun::installTheRest()
{
    progmanCommand(conversation, view, createGroupCommand(settings.group));
    addShortcuts();
    QDir().mkpath(windowsFolder + '/' + shellNewFolderName);
    copyTemplates();
    copyUninstaller();

    const QString uninstallCommand = uninstallerPath + ' ' + settings.destination + '/' + manifest::installedName;
    view.showStatus(QCoreApplication::translate("install::Runs", "Creating shortcut..."));
    addUninstallerShortcut(conversation, view, uninstallCommand, uninstallerPath, windowsFolder);
    view.showStatus(QCoreApplication::translate("install::Runs", "Registering uninstall program..."));
    registerUninstaller(settings.group, uninstallCommand, view.messageCaption());
    updateInstalledManifest();
    installRegistryEntries(manifest.readSectionValues(manifest::regKeysToInstallSection), settings.proposedFolder,
                           settings.destination, view);
    postLaunch();
}

// Removes the files this run copied where nothing was before, and the folder when the run made it.
void InstallRun::takeBack()
{
    for (const CopiedFile& file : std::as_const(copied)) {
        if (file.isNew) {
            showSteps('[' + file.target + ']', '[' + file.description + ']',
                      QCoreApplication::translate("install::Runs", "Deleting file..."));
            removeFile(file.target);
        }
    }
    if (folderMade)
        removeFolder(settings.destination);
}

// A failed disk check, a file that was not copied or a menu entry that was not made makes the
// install a failure.
void InstallRun::showFinalMessage(bool installed)
{
    QStringList failures = notCopied + conversation.takeLeftOut();
    if (!settings.failureText.isEmpty())
        failures.prepend(settings.failureText);
    if (!installed)
        failures << QCoreApplication::translate("install::Runs", "Nothing was installed.");
    if (failures.isEmpty())
        ui::showMessage(ui::MessageType::Plain, view.messageCaption(),
                        QCoreApplication::translate("install::Runs", "Installation is complete."));
    else
        ui::showMessage(ui::MessageType::Error, view.messageCaption(),
                        QCoreApplication::translate("install::Runs", "Installation failed.\n") + failures.join('\n'));
}

}  // namespace

RunOutcome runInstall(const IniFile& manifest, const RunSettings& typedSettings, ProgmanConversation& conversation,
                      RunView& view)
{
    // Expanded before the check, so that refusalOf judges the same paths the run will use.
    const RunSettings settings = withHomeExpanded(typedSettings);
    if (const auto refusal = refusalOf(settings)) {
        ui::showMessage(ui::MessageType::Error, view.messageCaption(), *refusal);
        return RunOutcome::Refused;
    }
    InstallRun(manifest, settings, conversation, view).run();
    // Finished means that the run took place, not that it succeeded: a run that was taken back
    // gives the same result. Refused means that nothing was touched.
    return RunOutcome::Finished;
}

}  // namespace install

/*
 * Drives a removal from the manifest's entries and shows each step on the view. The settings are
 * expanded and checked first, and a refusal ends the run before anything is deleted. Names from
 * the manifest must pass isPlainFileName before they are joined to a folder. The manifest's lists
 * are read while its file is still there; that file goes after the files and templates, just
 * before the folder.
 */
#include "removal_run.h"

#include "file_lookup.h"
#include "file_names.h"
#include "locations.h"
#include "manifest.h"
#include "progman_commands.h"
#include "registry_operations.h"

#include <dialogs.h>


namespace install {

namespace {

void showSteps(RunView& view, const QString& fileName, const QString& description, const QString& status)
{
    view.showFileName(fileName);
    view.showDescription(description);
    view.showStatus(status);
}

// A name that isPlainFileName turns down is skipped with a warning, or silently when it is empty,
// and the run goes on with the next entry. For EVKIT.HLP the index looked for is EVKIT.GID: three
// characters come off the end, which is why shorter names are left out.
void processManifestFile(const RunSettings& settings, RunView& view, const QString& fileName,
                         const QString& description)
{
    showSteps(view, '[' + fileName + ']', '[' + description + ']', QStringLiteral("Deleting file..."));
    if (!isPlainFileName(fileName)) {
        if (!fileName.isEmpty())
            ui::showMessage(ui::MessageType::Warning, view.messageCaption(), refusedNameMessage(fileName));
        return;
    }
    const QString path = settings.destination + '/' + fileNameFromManifest(fileName);
    removeFile(resolvedPath(path));
    // The index that the help system writes beside a help file; only the file name's own last
    // three characters are replaced, so the index is looked for in the same folder.
    if (path.toUpper().contains(QLatin1String(".HLP")) && fileName.size() >= 3)
        removeFile(resolvedPath(settings.destination + '/'
                                + fileNameFromManifest(fileName.chopped(3) + QStringLiteral("GID"))));
}

void deleteTemplates(const IniFile& manifest, const QString& windowsFolder, RunView& view)
{
    for (const QString& entry : manifest.readSectionValues(manifest::windowsSection)) {
        if (!keyBeginsWith(entry, QStringLiteral("SHELLNEW")))
            continue;
        const QString name = entryValue(entry);
        showSteps(view, '[' + name + ']', QStringLiteral("[Windows\\ShellNew\\") + name + ']',
                  QStringLiteral("Deleting file..."));
        if (!isPlainFileName(name)) {
            ui::showMessage(ui::MessageType::Warning, view.messageCaption(), refusedNameMessage(name));
            continue;
        }
        removeFile(pathInFolder(windowsFolder + '/' + shellNewFolderName, fileNameFromManifest(name)));
    }
}

}  // namespace

RunOutcome runRemoval(const IniFile& manifest, const RunSettings& typedSettings, ProgmanConversation& conversation,
                      RunView& view)
{
    // The refusal check and the steps below use the expanded settings, so typedSettings should not
    // be used past this line.
    const RunSettings settings = withHomeExpanded(typedSettings);
    if (const auto refusal = refusalOf(settings)) {
        ui::showMessage(ui::MessageType::Error, view.messageCaption(), *refusal);
        return RunOutcome::Refused;
    }
    const QString windowsFolder = locations::windowsFolder();
    // Taken now because the manifest's file is deleted before the registry keys are removed.
    const QStringList keysToRemove = manifest.readSectionValues(manifest::regKeysToRemoveSection);

    const QStringList entries = manifest.readSectionValues(manifest::mainSection);
    view.setProgressRange(entries.size());
    // The position runs from 0 to size - 1, so finishProgress is needed to fill the bar. Entries
    // whose key does not begin with FILE still count as a step.
    for (int i = 0; i < entries.size(); ++i) {
        view.setProgressPosition(i);
        if (keyBeginsWith(entries[i], QStringLiteral("FILE"))) {
            const FileEntry file = parseFileEntry(entries[i]);
            processManifestFile(settings, view, file.fileName, file.description);
        }
    }
    deleteTemplates(manifest, windowsFolder, view);
    processManifestFile(settings, view, manifest::installedName, manifestDescription);

    showSteps(view, settings.destination, QStringLiteral("Folder containing program files"),
              QStringLiteral("Deleting folder..."));
    removeFolder(settings.destination);
    // The result is not used: a group that cannot be deleted does not keep the uninstall entry and
    // the keys from being removed.
    progmanCommand(conversation, view, deleteGroupCommand(settings.group));
    view.showStatus(QStringLiteral("Unregistering uninstall program..."));
    unregisterUninstaller(settings.group, view.messageCaption());
    removeRegistryKeys(keysToRemove, view.messageCaption());

    view.finishProgress();
    view.showStatus(QStringLiteral("Finished."));
    // The failure text comes in with the settings and chooses only the closing message; the
    // outcome is Finished either way.
    if (settings.failureText.isEmpty())
        ui::showMessage(ui::MessageType::Plain, view.messageCaption(), QStringLiteral("Removal is complete."));
    else
        ui::showMessage(ui::MessageType::Error, view.messageCaption(), QStringLiteral("Removal failed.\n") + settings.failureText);
    return RunOutcome::Finished;
}

}  // namespace install

/*
 * Undoes an installation from its installed manifest, after checking that the manifest, the folder
 * it names and the chosen destination agree. runRemoval drives the work: it reads the section
 * lists, deletes files, templates and the manifest, and then the folder, the menu group and the
 * registry data. The order matters, since the lists must be read before the manifest goes and the
 * folder can go only once it is empty. Progress is shown on the RunView, and a failed step in the
 * middle does not stop the later ones.
 */
#include "install/core/runs/removal_run.h"

#include "install/core/manifest/file_lookup.h"
#include "install/core/manifest/file_names.h"
#include "install/core/system/locations.h"
#include "install/core/manifest/manifest.h"
#include "install/core/runs/progman_commands.h"
#include "install/core/runs/registry_operations.h"

#include "ui/dialogs.h"
#include <QCoreApplication>

namespace install {

namespace {

void showSteps(RunView& view, const QString& fileName, const QString& description, const QString& status)
{
    view.showFileName(fileName);
    view.showDescription(description);
    view.showStatus(status);
}

// Deletes exactly the named file in the destination folder: a file whose name differs in case
// is another file.
void processManifestFile(const RunSettings& settings, RunView& view, const QString& fileName,
                         const QString& description)
{
    // Shown before the name is checked, so the user can see which entry a refusal message belongs
    // to.
    showSteps(view, '[' + fileName + ']', '[' + description + ']',
              QCoreApplication::translate("install::Runs", "Deleting file..."));
    // The check comes before the path is built, because a name that leads to another folder would
    // make the path reach outside the destination. An empty name is skipped without a message.
    if (!isPlainFileName(fileName)) {
        if (!fileName.isEmpty())
            ui::showMessage(ui::MessageType::Warning, view.messageCaption(), refusedNameMessage(fileName));
        return;
    }
    const QString path = settings.destination + '/' + fileNameFromManifest(fileName);
    removeFile(path);
    // The index that the help system writes beside a help file; only the file name's own last
    // three characters are replaced, so the index is looked for in the same folder.
    if (path.toUpper().contains(QLatin1String(".HLP")) && fileName.size() >= 3)
        removeFile(settings.destination + '/' + fileNameFromManifest(fileName.chopped(3) + QStringLiteral("GID")));
}

void deleteTemplates(const IniFile& manifest, const QString& windowsFolder, RunView& view)
{
    for (const QString& entry : manifest.readSectionValues(manifest::windowsSection)) {
        // The section holds other entries too; those whose key begins with SHELLNEW name a
        // template.
        if (!keyBeginsWith(entry, QStringLiteral("SHELLNEW")))
            continue;
        const QString name = entryValue(entry);
        showSteps(view, '[' + name + ']', QStringLiteral("[Windows\\ShellNew\\") + name + ']',
                  QCoreApplication::translate("install::Runs", "Deleting file..."));
        // Here a refused name is shown with no exception for an empty one, and the loop goes on
        // with the next template.
        if (!isPlainFileName(name)) {
            ui::showMessage(ui::MessageType::Warning, view.messageCaption(), refusedNameMessage(name));
            continue;
        }
        removeFile(windowsFolder + '/' + shellNewFolderName + '/' + fileNameFromManifest(name));
    }
}

// The manifest in use itself, which the run has read: it goes with the files it names.
void deleteManifest(const IniFile& manifest, RunView& view)
{
    // If the path holds no slash, lastIndexOf gives -1 and mid(0) shows the whole name.
    const QString path = manifest.fileName();
    showSteps(view, '[' + path.mid(path.lastIndexOf('/') + 1) + ']', '[' + manifestDescription + ']',
              QCoreApplication::translate("install::Runs", "Deleting file..."));
    removeFile(path);
}

QString folderOf(const QString& path)
{
    // "/opt/app/x.ini" gives "/opt/app", "/x.ini" gives "/" and not an empty text, and a bare
    // "x.ini" gives ".", the current folder.
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.left(slash);
}

}  // namespace

std::optional<QString> removalRefusalOf(const IniFile& manifest, const QString& destination)
{
    const QString path = manifest.fileName();
    const QString manifestFolder = folderOf(path);
    // The path gets the same decoding and "~" expansion as a typed destination, so that the
    // comparisons below are between paths of the same form.
    const QString installedTo = locations::expandedHome(
        userTextFromManifest(manifest.readString(manifest::mainSection, manifest::pathKey, QString())));
    // First the manifest must agree with itself: one that was copied or moved to another folder
    // still names the old one and is refused.
    if (!isSameFolder(installedTo, manifestFolder)) {
        return QCoreApplication::translate(
                   "install::Runs",
                   "The installed manifest %1 says the files were installed to \"%2\", which is not the "
                   "folder that holds it. Nothing was removed.")
            .arg(path, installedTo);
    }
    // Then the destination must agree too, since the files are deleted there and not in the
    // manifest's folder. With a manifest in /opt/app and the destination /opt/other, equal file
    // names in /opt/other would otherwise be deleted.
    if (!isSameFolder(destination, manifestFolder)) {
        return QCoreApplication::translate(
                   "install::Runs",
                   "The files of this installation are in \"%1\", the folder of its installed manifest, "
                   "not in \"%2\". Nothing was removed.")
            .arg(installedTo, destination);
    }
    return std::nullopt;
}

RunOutcome runRemoval(const IniFile& manifest, const RunSettings& typedSettings, ProgmanConversation& conversation,
                      RunView& view)
{
    // From here on only the expanded settings are used; refusalOf would reject a destination that
    // still begins with "~".
    const RunSettings settings = withHomeExpanded(typedSettings);
    // The manifest is compared only when the settings themselves are usable, so the user sees one
    // reason, the first. Nothing has been deleted up to this point.
    std::optional<QString> refusal = refusalOf(settings);
    if (!refusal)
        refusal = removalRefusalOf(manifest, settings.destination);
    if (refusal) {
        ui::showMessage(ui::MessageType::Error, view.messageCaption(), *refusal);
        return RunOutcome::Refused;
    }
    const QString windowsFolder = locations::windowsFolder();
    // Read now although it is used last, because deleteManifest removes the file before the
    // registry keys are dealt with.
    const QStringList keysToRemove = manifest.readSectionValues(manifest::regKeysToRemoveSection);

    const QStringList entries = manifest.readSectionValues(manifest::mainSection);
    view.setProgressRange(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        // The position counts every entry of the section, not just the files: with 5 entries it
        // runs from 0 to 4, and finishProgress completes the bar at the end.
        view.setProgressPosition(i);
        if (keyBeginsWith(entries[i], QStringLiteral("FILE"))) {
            const FileEntry file = parseFileEntry(entries[i]);
            processManifestFile(settings, view, file.fileName, file.description);
        }
    }
    deleteTemplates(manifest, windowsFolder, view);
    // The manifest goes after the files and templates it names but before the folder, which would
    // not be empty while the manifest is in it.
    deleteManifest(manifest, view);

    showSteps(view, settings.destination,
              QCoreApplication::translate("install::Runs", "Folder containing program files"),
              QCoreApplication::translate("install::Runs", "Deleting folder..."));
    removeFolder(settings.destination);
    // The result is ignored on purpose of order: a menu that does not answer must not keep the
    // registry entries below from being removed.
    progmanCommand(conversation, view, deleteGroupCommand(settings.group));
    view.showStatus(QCoreApplication::translate("install::Runs", "Unregistering uninstall program..."));
    unregisterUninstaller(settings.group, view.messageCaption());
    removeRegistryKeys(keysToRemove, view.messageCaption());

    view.finishProgress();
    view.showStatus(QCoreApplication::translate("install::Runs", "Finished."));
    view.showRunEnded();
    // failureText changes the final message and nothing else: the removal has been carried out by
    // now, and the outcome is Finished in both cases.
    if (settings.failureText.isEmpty())
        ui::showMessage(ui::MessageType::Plain, view.messageCaption(),
                        QCoreApplication::translate("install::Runs", "Removal is complete."));
    else
        ui::showMessage(ui::MessageType::Error, view.messageCaption(),
                        QCoreApplication::translate("install::Runs", "Removal failed.\n") + settings.failureText);
    return RunOutcome::Finished;
}

}  // namespace install

/*
 * Writes and deletes the registry data of an installation: the group's Add/Remove Programs entry
 * and the keys that the manifest lists. Each public function works on a Registry of its own, sets
 * its root, and then opens or deletes keys below that root. Manifest entries first lose their root
 * prefix in keyBelowRoot, which also switches the registry to that root. A damaged registry file
 * gets its own error message, apart from the message about missing privileges.
 */
#include "install/core/runs/registry_operations.h"

#include "install/core/manifest/file_names.h"
#include "install/core/registry/registry.h"
#include "install/core/registry/registry_entry.h"

#include "ui/dialogs.h"
#include <QCoreApplication>

namespace install {

namespace {

const QString noRights = QCoreApplication::translate(
    "install::Runs", "Without administrator privileges,\nthe registry will not accept new entries.");

void showPlain(const QString& caption, const QString& text)
{
    ui::showMessage(ui::MessageType::Plain, caption, text);
}

void showDamaged(const Registry& registry, const QString& caption)
{
    ui::showMessage(
        ui::MessageType::Error, caption,
        QCoreApplication::translate("install::Runs", "The registry file %1 is damaged; it was left unchanged.")
            .arg(registry.rootFile()));
}

// Sets the registry's root from the key's prefix and removes the root's name from the key.
QString keyBelowRoot(QString key, Registry& registry, QString& rootDisplayName)
{
    // Without a known prefix the key comes back whole, and both the registry's root and
    // rootDisplayName keep the values they had, which is why callers set a default name first.
    if (const auto prefix = rootPrefixOf(key)) {
        rootDisplayName = prefix->name;
        key.remove(0, prefix->name.size());
        registry.setRootKey(prefix->root);
    }
    return key;
}

// Tells the loop in installRegistryEntries whether the remaining entries are still worth trying.
enum class EntryOutcome { Next, Stop };

EntryOutcome installEntry(const QString& entryText, const QString& proposedFolder, const QString& destination,
                          Registry& registry, RunView& view)
{
    // The entry is still in the manifest's 8-bit form here. The folder is therefore replaced
    // before the three parts are decoded, and the destination is converted to the same form with
    // manifestTextOf. Decoding first would leave proposedFolder and the data in different forms,
    // and a folder with non-ASCII letters would not be found.
    RegistryValueEntry entry = parseRegistryValueEntry(entryText);
    if (!proposedFolder.isEmpty()) {
        // Only the first occurrence in the data is replaced; key and name are left alone. With the
        // proposed folder /opt/a and the destination /srv/b, "/opt/a/x.exe" becomes
        // "/srv/b/x.exe".
        const int at = entry.data.indexOf(proposedFolder);
        if (at >= 0)
            entry.data.replace(at, proposedFolder.size(), manifestTextOf(destination));
    }
    entry.key = userTextFromManifest(entry.key);
    entry.name = userTextFromManifest(entry.name);
    entry.data = userTextFromManifest(entry.data);
    view.showFileName(entry.key);
    view.showDescription(QStringLiteral("%1=%2").arg(entry.name.isEmpty() ? QStringLiteral("(no name)") : entry.name,
                                                     entry.data.isEmpty() ? QStringLiteral("(no value)") : entry.data));
    QString rootDisplayName = QStringLiteral("unknown_root");
    const QString key = keyBelowRoot(entry.key, registry, rootDisplayName);
    view.showFileName(
        QStringLiteral("opening %1 %2").arg(rootDisplayName, key.isEmpty() ? QStringLiteral("(no key)") : key));
    // An entry that names no key below its root has nothing to open, so it is shown on the view
    // and then passed over.
    if (key.isEmpty())
        return EntryOutcome::Next;
    const RegistryStatus opened = registry.openKey(key, true);
    if (opened == RegistryStatus::Damaged) {
        showDamaged(registry, view.messageCaption());
        return EntryOutcome::Next;
    }
    // A key that cannot be opened is reported with its name and data, and the run goes on, since
    // the next entry may lie below another root.
    if (opened != RegistryStatus::Done) {
        showPlain(view.messageCaption(), noRights + QStringLiteral(" \n%1\n%2=%3").arg(key, entry.name, entry.data));
        return EntryOutcome::Next;
    }
    // The result is kept until the key is closed, because the next entry opens its key on the same
    // Registry. A failed write is the one case that ends the whole list.
    const bool written = registry.writeString(entry.name, entry.data);
    registry.closeKey();
    return written ? EntryOutcome::Next : EntryOutcome::Stop;
}

}  // namespace

QString uninstallKey(const QString& group)
{
    // The group is the last part of the path, so an empty one would address the parent of every
    // program's entry; refusalOf turns such groups away before a run starts.
    return QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\") + group;
}

void registerUninstaller(const QString& group, const QString& uninstallCommand, const QString& caption)
{
    Registry registry;
    registry.setRootKey(RegistryRoot::LocalMachine);
    const RegistryStatus opened = registry.openKey(uninstallKey(group), true);
    if (opened == RegistryStatus::Damaged) {
        showDamaged(registry, caption);
        return;
    }
    // The && chain stops at the first failure: nothing is written unless the key was opened, and
    // UninstallString is not tried when DisplayName was refused. One message then covers each of
    // these cases.
    const bool written = opened == RegistryStatus::Done && registry.writeString(QStringLiteral("DisplayName"), group) &&
                         registry.writeString(QStringLiteral("UninstallString"), uninstallCommand);
    registry.closeKey();
    if (!written)
        showPlain(caption, noRights + QCoreApplication::translate(
                                          "install::Runs",
                                          "\nAdd/Remove Programs cannot be informed about this newly added software."));
}

void unregisterUninstaller(const QString& group, const QString& caption)
{
    Registry registry;
    registry.setRootKey(RegistryRoot::LocalMachine);
    // Other results stay silent, so an entry that is already gone does not disturb a removal.
    if (registry.deleteKey(uninstallKey(group)) == RegistryStatus::Damaged)
        showDamaged(registry, caption);
}

void installRegistryEntries(const QStringList& entries, const QString& proposedFolder, const QString& destination,
                            RunView& view)
{
    Registry registry;
    for (const QString& entryText : entries) {
        if (installEntry(entryText, proposedFolder, destination, registry, view) == EntryOutcome::Stop) {
            // Shown once for the whole list; the entries after the failed one are not tried.
            showPlain(view.messageCaption(), noRights);
            return;
        }
    }
}

void removeRegistryKeys(const QStringList& entries, const QString& caption)
{
    Registry registry;
    for (const QString& entryText : entries) {
        QString rootDisplayName;
        // The key is what follows the first "=" of the entry. It is decoded before its root prefix
        // is split off, and the display name is not used here.
        const QString key = keyBelowRoot(userTextFromManifest(afterFirstEquals(entryText)), registry, rootDisplayName);
        if (registry.deleteKey(key) == RegistryStatus::Damaged)
            showDamaged(registry, caption);
    }
}

}  // namespace install

#include "install/core/registry/registry.h"

#include "install/core/system/locations.h"

#include "kit/files/whole_file.h"

#include <QFile>
#include <QFileInfo>

namespace install {

namespace {

bool writeTree(RegistryRoot root, const RegistryTree& tree)
{
    if (!folderUsable(QFileInfo(Registry::rootFile(root)).path()))
        return false;
    return bool(kit::saveWholeFile(Registry::rootFile(root), tree.text(), kit::Durability::Synced));
}

}  // namespace

RegistryContents readRegistry(RegistryRoot root)
{
    RegistryContents contents;
    QFile file(Registry::rootFile(root));
    if (!file.exists())
        return contents;
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that exists but can't be opened must not pass for an empty tree, or the next
        // write would replace its keys.
        contents.status = RegistryStatus::NotWritable;
        return contents;
    }
    const auto tree = RegistryTree::fromText(file.readAll());
    if (!tree)
        contents.status = RegistryStatus::Damaged;
    else
        contents.tree = *tree;
    return contents;
}

QString Registry::rootName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case RegistryRoot::CurrentUser:
        return QStringLiteral("HKEY_CURRENT_USER");
    case RegistryRoot::LocalMachine:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    }
    return {};
}

QString Registry::rootFile(RegistryRoot root)
{
    const QString folder =
        root == RegistryRoot::CurrentUser ? locations::userRegistryFolder() : locations::systemRegistryFolder();
    return folder + '/' + rootName(root) + QStringLiteral(".keys");
}

QString Registry::rootFile() const
{
    return rootFile(currentRoot);
}

RegistryStatus Registry::openKey(const QString& key, bool canCreate)
{
    // Closing first means that after a failed open writeString returns false instead of writing to
    // the earlier key.
    closeKey();
    RegistryContents contents = readRegistry(currentRoot);
    if (contents.status != RegistryStatus::Done)
        return contents.status;
    const QString path = RegistryTree::normalizedPath(key);
    if (!contents.tree.hasKey(path)) {
        if (!canCreate)
            return RegistryStatus::Missing;
        contents.tree.ensureKey(path);
        if (!writeTree(currentRoot, contents.tree))
            return RegistryStatus::NotWritable;
    } else if (!folderUsable(QFileInfo(rootFile()).path())) {
        // An existing key needs no write, so the folder is tested here to report early what would
        // make writeString fail.
        return RegistryStatus::NotWritable;
    }
    keyOpen = true;
    openPath = path;
    return RegistryStatus::Done;
}

bool Registry::writeString(const QString& name, const QString& data)
{
    if (!keyOpen)
        return false;
    RegistryContents contents = readRegistry(currentRoot);
    if (contents.status != RegistryStatus::Done)
        return false;
    // The tree was just read again, so setValue makes the key anew if it was deleted since
    // openKey.
    contents.tree.setValue(openPath, name, data);
    return writeTree(currentRoot, contents.tree);
}

void Registry::closeKey()
{
    keyOpen = false;
    openPath.clear();
}

RegistryStatus Registry::deleteKey(const QString& key)
{
    QString named = key;
    if (named.endsWith('\\'))
        named.chop(1);
    const QString path = RegistryTree::normalizedPath(named);
    // "A\B\" was chopped to "A\B" and goes on. "A\B\\" still ends in a backslash and is refused
    // here, because its normalized path is also "A\B" and that key would be deleted.
    if (path.isEmpty() || named.endsWith('\\'))
        return RegistryStatus::Missing;
    RegistryContents contents = readRegistry(currentRoot);
    if (contents.status != RegistryStatus::Done)
        return contents.status;
    if (!contents.tree.removeTree(path))
        return RegistryStatus::Missing;
    return writeTree(currentRoot, contents.tree) ? RegistryStatus::Done : RegistryStatus::NotWritable;
}

}  // namespace install

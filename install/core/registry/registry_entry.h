#pragma once

#include "install/core/registry/registry.h"

#include <QString>

#include <optional>

namespace install {

// One [RegKeysToInstall] entry: registry key, value name (empty for the default value) and data.
struct RegistryValueEntry {
    QString key;
    QString name;
    QString data;
};

RegistryValueEntry parseRegistryValueEntry(const QString& entryText);

// The text after the first "=" of an entry text, or the whole text when it has none.
QString afterFirstEquals(const QString& entryText);

// Drops a leading double quote, then the first double quote that remains.
QString withoutQuotes(const QString& text);

// The root that a key names with one of the prefixes "HKEY_CLASSES_ROOT\", "HKCR\",
// "HKEY_LOCAL_MACHINE\" or "HKLM\" (exact case), and the root's name as written.
struct RootPrefix {
    RegistryRoot root;
    QString name;
};
std::optional<RootPrefix> rootPrefixOf(const QString& key);

}  // namespace install

#include "install/core/registry/registry_entry.h"

namespace install {

QString afterFirstEquals(const QString& entryText)
{
    const int equals = entryText.indexOf('=');
    return equals < 0 ? entryText : entryText.mid(equals + 1);
}

QString withoutQuotes(const QString& text)
{
    QString result = text;
    if (result.startsWith('"'))
        result.remove(0, 1);
    const int quote = result.indexOf('"');
    if (quote >= 0)
        result.remove(quote, 1);
    return result;
}

RegistryValueEntry parseRegistryValueEntry(const QString& entryText)
{
    RegistryValueEntry entry;
    QString text = afterFirstEquals(entryText);
    // Only the first two commas divide, so data keeps its own: "K,N,a,b" gives the data "a,b".
    // With one comma the name stays empty; with none the whole text is data and the key is empty.
    int comma = text.indexOf(',');
    if (comma >= 0) {
        entry.key = text.left(comma);
        text.remove(0, comma + 1);
        comma = text.indexOf(',');
        if (comma >= 0) {
            entry.name = text.left(comma);
            text.remove(0, comma + 1);
        }
    }
    entry.name = withoutQuotes(entry.name);
    // Tested after the quotes are gone, so a quoted "@" also means the default value.
    if (entry.name == QLatin1String("@"))
        entry.name.clear();
    entry.data = withoutQuotes(text);
    return entry;
}

std::optional<RootPrefix> rootPrefixOf(const QString& key)
{
    static const RootPrefix prefixes[] = {
        {RegistryRoot::ClassesRoot, QStringLiteral("HKEY_CLASSES_ROOT")},
        {RegistryRoot::ClassesRoot, QStringLiteral("HKCR")},
        {RegistryRoot::LocalMachine, QStringLiteral("HKEY_LOCAL_MACHINE")},
        {RegistryRoot::LocalMachine, QStringLiteral("HKLM")},
    };
    for (const RootPrefix& prefix : prefixes) {
        // The added backslash keeps "HKLMX\A" and a bare "HKLM" from matching.
        if (key.startsWith(prefix.name + '\\'))
            return prefix;
    }
    return std::nullopt;
}

}  // namespace install

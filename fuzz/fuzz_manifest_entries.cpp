// One entry text of a manifest section through every entry parser, and a launch command taken
// apart into its words.
#include "install/core/menu/command_line.h"
#include "install/core/manifest/manifest.h"
#include "install/core/registry/registry_entry.h"

#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace install;
    const QString entry = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    parseFileEntry(entry);
    isCheckedFileEntry(entry);
    keyBeginsWith(entry, "RUN");
    isPlainFileName(entryValue(entry));
    const RegistryValueEntry value = parseRegistryValueEntry(entry);
    rootPrefixOf(value.key);
    rootPrefixOf(withoutQuotes(afterFirstEquals(entry)));
    splitCommandLine(entryValue(entry));
    return 0;
}

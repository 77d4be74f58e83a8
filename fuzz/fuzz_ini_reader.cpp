// A manifest read as the installer reads it: each section's entries through the parser that the
// install, the removal, the disk check and the window apply to them.
#include "install/core/menu/command_line.h"
#include "install/core/manifest/ini_file.h"
#include "fuzz/input_file.h"
#include "install/core/manifest/manifest.h"
#include "install/core/registry/registry_entry.h"
#include "install/core/manifest/tested_platforms.h"

// Each parser's result is dropped, so an input counts as a finding only when the code crashes,
// hangs or trips a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace install;
    // The input must be on disk before this line, because IniFile reads it in its constructor; the
    // loops below then work on the lines held in memory.
    const IniFile ini(fuzz::writeInputFile(data, size));
    for (const QString& entry : ini.readSectionValues(manifest::mainSection)) {
        if (!keyBeginsWith(entry, "FILE"))
            continue;
        const FileEntry file = parseFileEntry(entry);
        isPlainFileName(file.fileName);
        isCheckedFileEntry(entry);
        // An entry without a comma, such as FILE1=A.EXE, leaves file.fileName empty, so this
        // lookup also runs with an empty key. Missing or non-numeric text becomes 0.
        ini.readString(manifest::sizeSection, file.fileName, QString()).toLongLong();
        ini.readString(manifest::checksumSection, file.fileName, QString()).toLongLong();
    }
    for (const QString& entry : ini.readSectionValues(manifest::windowsSection))
        isPlainFileName(entryValue(entry));
    for (const QString& entry : ini.readSectionValues(manifest::regKeysToInstallSection))
        rootPrefixOf(parseRegistryValueEntry(entry).key);
    // The registry key to remove is the entry's value, so it is taken after the first "=" and
    // stripped of quotes before its root is looked up.
    for (const QString& entry : ini.readSectionValues(manifest::regKeysToRemoveSection))
        rootPrefixOf(withoutQuotes(afterFirstEquals(entry)));
    for (const QString& entry : ini.readSectionValues(manifest::postLaunchSection)) {
        if (keyBeginsWith(entry, "RUN") || keyBeginsWith(entry, "WAIT"))
            splitCommandLine(entryValue(entry).toUpper());
    }
    testedPlatforms(ini.readSectionValues(manifest::testedSection), "Debian GNU/Linux 12 (bookworm)");
    for (const QString& key : {manifest::pathKey, manifest::groupKey, manifest::versionKey})
        ini.readString(manifest::mainSection, key, QString());
    return 0;
}

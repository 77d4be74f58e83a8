// Writes the [Size] and [Checksum] sections of an installation folder's UNINST.INI from the
// files that its [Main] section lists, so that "Install --verify" passes on the folder.

#include "install/core/manifest/file_checksum.h"
#include "install/core/manifest/file_lookup.h"
#include "install/core/manifest/file_names.h"
#include "install/core/manifest/ini_file.h"
#include "install/core/manifest/manifest.h"

#include "kit/files/whole_file.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// Returns the exit status 1, so that main can report and leave in one statement.
int fail(const QString& text)
{
    std::fprintf(stderr, "krt2910-manifest-sums: %s\n", text.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    kit::failWritesPastTheFileSizeLimit();
    if (argc != 2)
        return fail(QStringLiteral("Usage: krt2910-manifest-sums FOLDER"));
    const QString folder = QString::fromLocal8Bit(argv[1]);
    install::IniFile manifest(install::pathInFolder(folder, install::manifest::diskName));
    // IniFile reads a missing file as empty, so without this test a folder with no manifest would
    // end in success with nothing written.
    if (!QFileInfo(manifest.fileName()).isFile())
        return fail(QStringLiteral("no %1 in %2").arg(install::manifest::diskName, folder));
    // The entries are a list of their own, so the writes to the manifest inside the loop do not
    // disturb the iteration.
    for (const QString& entry : manifest.readSectionValues(install::manifest::mainSection)) {
        if (!install::isCheckedFileEntry(entry))
            continue;
        const QString name = install::parseFileEntry(entry).fileName;
        const QString path = install::pathInFolder(folder, install::fileNameFromManifest(name));
        // An entry without a comma parses to an empty name and is refused here, as is a name that
        // would lead out of the folder.
        if (!install::isPlainFileName(name) || !install::isFile(path))
            return fail(QStringLiteral("%1 lists \"%2\", which is no file in %3")
                            .arg(install::manifest::diskName, name, folder));
        const std::int32_t sum = install::fileChecksum(path);
        if (sum == 0)
            return fail(
                QStringLiteral(
                    "%1 cannot be read, or its checksum is 0, which the disk check takes for an unreadable file")
                    .arg(name));
        // The key is the name as [Main] spells it, even when the file on disk differs in case.
        // Each call saves the whole manifest, so a failure part-way leaves the sums of the earlier
        // files in place.
        if (!manifest.writeString(install::manifest::sizeSection, name, QString::number(install::fileSize(path))) ||
            !manifest.writeString(install::manifest::checksumSection, name, QString::number(sum)))
            return fail(QStringLiteral("cannot write %1").arg(manifest.fileName()));
    }
    return 0;
}

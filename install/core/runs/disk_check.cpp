#include "install/core/runs/disk_check.h"

#include "install/core/manifest/file_checksum.h"
#include "install/core/manifest/file_lookup.h"
#include "install/core/manifest/file_names.h"
#include "install/core/manifest/manifest.h"

#include <QCoreApplication>

namespace install {

namespace {

void checkSize(const IniFile& manifest, const QString& name, const QString& path, RunView& view,
               DiskCheckResult& result)
{
    const QString expected = manifest.readString(manifest::sizeSection, name, QString());
    if (expected.isEmpty())
        return;
    view.showVerifyStatus(QCoreApplication::translate("install::DiskCheck", "Verifying size of file %1...").arg(name));
    const qint64 size = fileSize(path);
    if (size < 0) {
        result.failed = true;
        result.failureText =
            QCoreApplication::translate("install::DiskCheck", "Error: can't get size of file %1").arg(name);
        result.reason = QCoreApplication::translate("install::DiskCheck", "can't get size of file");
        return;
    }
    bool isNumber = false;
    qint64 expectedSize = expected.toLongLong(&isNumber, 10);
    if (!isNumber)
        expectedSize = 0;
    if (size == expectedSize) {
        view.showVerifyStatus(QCoreApplication::translate("install::DiskCheck", "Verifying size of file %1... %2 bytes")
                                  .arg(name, QString::number(size)));
        return;
    }
    result.failed = true;
    result.failureText = QCoreApplication::translate("install::DiskCheck", "Error: wrong size file %1").arg(name);
    result.reason = QCoreApplication::translate("install::DiskCheck", "wrong size file");
}

void checkContents(const IniFile& manifest, const QString& name, const QString& path, RunView& view,
                   DiskCheckResult& result)
{
    const QString expected = manifest.readString(manifest::checksumSection, name, QString());
    if (expected.isEmpty())
        return;
    view.showVerifyStatus(
        QCoreApplication::translate("install::DiskCheck", "Verifying contents of file %1...").arg(name));
    const std::int32_t sum = fileChecksum(path);
    if (sum == 0) {
        result.failed = true;
        result.failureText = QCoreApplication::translate("install::DiskCheck", "Error: can't read file %1").arg(name);
        result.reason = QCoreApplication::translate("install::DiskCheck", "can't read file");
    } else if (QString::number(sum) != expected) {
        result.failed = true;
        result.failureText = QCoreApplication::translate("install::DiskCheck", "Error: file %1 is corrupt; checksum %2")
                                 .arg(name, QString::number(sum));
        result.reason = QCoreApplication::translate("install::DiskCheck", "corrupt file");
    } else {
        view.showVerifyStatus(
            QCoreApplication::translate("install::DiskCheck", "Verifying contents of file %1... good").arg(name));
    }
}

}  // namespace

DiskCheckResult checkDisk(const IniFile& manifest, const QString& sourceFolder, RunView& view)
{
    view.showVerifyStatus(
        QCoreApplication::translate("install::DiskCheck", "Reading list of files from UNINST.INI file..."));
    DiskCheckResult result;
    const QStringList entries = manifest.readSectionValues(manifest::mainSection);
    view.setProgressRange(entries.size());
    for (int i = 0; i < entries.size() && !result.failed; ++i) {
        view.setProgressPosition(i);
        if (!isCheckedFileEntry(entries[i]))
            continue;
        const QString name = parseFileEntry(entries[i]).fileName;
        if (name == QLatin1String("INSTALL.EXE"))
            continue;
        const QString path = pathInFolder(sourceFolder, fileNameFromManifest(name));
        view.showVerifyStatus(QCoreApplication::translate("install::DiskCheck", "Verifying file %1...").arg(name));
        const bool present = isFile(path);
        if (!present) {
            result.failed = true;
            result.failureText = QCoreApplication::translate("install::DiskCheck", "Error: missing file %1").arg(name);
            result.reason = QCoreApplication::translate("install::DiskCheck", "missing file");
        } else {
            checkSize(manifest, name, path, view, result);
        }
        checkContents(manifest, name, path, view, result);
        if (result.failed) {
            result.fileName = name;
            view.showVerifyStatus(QCoreApplication::translate("install::DiskCheck", "Verification Failed! %1 %2")
                                      .arg(result.reason, name));
        }
    }
    view.finishProgress();
    if (!result.failed)
        view.showVerifyStatus(
            QCoreApplication::translate("install::DiskCheck", "Successfully verified all installation files."));
    return result;
}

}  // namespace install

/*
 * Keeps a settings file in memory as lines under one fixed set of rules; reading replaces them,
 * and changes stay in memory until the caller takes text().
 */
#include "kit/files/settings_file.h"

#include "kit/files/file_names.h"
#include "kit/files/input_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <cerrno>
#include <QCoreApplication>

namespace kit {

namespace {

const IniRules settingsRules{IniRules::Names::Exact,    IniRules::Repeated::LastCounts,      IniRules::Encoding::Utf8,
                             IniRules::Quotes::Dropped, IniRules::Comments::SemicolonOrHash, IniRules::LineEnds::Lf,
                             QStringLiteral("General")};

}  // namespace

SettingsFile::SettingsFile() : lines(settingsRules)
{
}

bool SettingsFile::read(const QString& fileName, QString& reason)
{
    // Emptied first, so a missing file or a failed read leaves no settings of an earlier one.
    lines = IniLines(settingsRules);
    struct stat status {};
    // Only a file that does not exist counts as empty settings; other failures go on to the
    // opening, which gives the reason.
    if (::stat(nameBytes(fileName).constData(), &status) != 0 && errno == ENOENT)
        return true;
    QFile file;
    if (!openRegularFile(file, fileName, reason))
        return false;
    // One byte beyond the limit is asked for, which tells a file of exactly the limit from a
    // larger one.
    const QByteArray bytes = file.read(MaxSettingsFileSize + 1);
    // A failed read can return an empty array just as an empty file does, so the error state
    // decides.
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    if (bytes.size() > MaxSettingsFileSize) {
        reason = QCoreApplication::translate("kit::Files", "larger than a settings file can be");
        return false;
    }
    lines = IniLines(settingsRules, bytes);
    return true;
}

std::optional<QString> SettingsFile::value(const QString& section, const QString& key) const
{
    return lines.value(section, key);
}

void SettingsFile::setValue(const QString& section, const QString& key, const QString& value)
{
    lines.setValue(section, key, value);
}

QByteArray SettingsFile::text() const
{
    return lines.bytes();
}

bool SettingsFile::readForChange(const QString& fileName, QString& reason)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    // mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) {
        reason = QCoreApplication::translate("kit::Files", "The folder %1 cannot be made").arg(folder);
        return false;
    }
    return read(fileName, reason);
}

}  // namespace kit

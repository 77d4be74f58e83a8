/*
 * Loads the manifest once into kit::IniLines and answers lookups from there. Both read methods go
 * through sectionEntries, which applies the limits on key names and value length. writeString
 * changes a copy of the lines, saves it as a whole file and only then adopts it, so memory matches
 * the last successful save.
 */
#include "install/core/manifest/ini_file.h"

#include "kit/files/whole_file.h"
#include "ui/text/regular_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <QCoreApplication>

namespace install {

namespace {

const kit::IniRules manifestRules{kit::IniRules::Names::AnyCase,
                                  kit::IniRules::Repeated::FirstCounts,
                                  kit::IniRules::Encoding::Latin1,
                                  kit::IniRules::Quotes::Kept,
                                  kit::IniRules::Comments::None,
                                  kit::IniRules::LineEnds::AsTheFile,
                                  QString()};

}  // namespace

IniFile::IniFile(QString path) : path(std::move(path)), lines(manifestRules)
{
    readFile();
}

void IniFile::readFile()
{
    QFile file;
    int error = 0;
    switch (ui::openRegularFile(file, path, error)) {
    case ui::FileOpening::Opened:
        break;
    case ui::FileOpening::NotRegular:
        problem = QCoreApplication::translate("install::Manifest", "not a regular file");
        return;
    case ui::FileOpening::Failed:
        // A missing file leaves problem empty, which is what lets writeString create it later.
        if (error != ENOENT)
            problem = QString::fromLocal8Bit(std::strerror(error));
        return;
    }
    // Asking for one byte more than the limit tells a file of exactly maxFileSize bytes, which is
    // accepted, from a larger one.
    const QByteArray bytes = file.read(maxFileSize + 1);
    if (bytes.size() > maxFileSize) {
        problem = QCoreApplication::translate("install::Manifest", "larger than %1 bytes").arg(maxFileSize);
        return;
    }
    if (file.error() != QFileDevice::NoError) {
        problem = file.errorString();
        return;
    }
    lines = kit::IniLines(manifestRules, bytes);
}

QVector<kit::IniEntry> IniFile::sectionEntries(const QString& section) const
{
    QVector<kit::IniEntry> entries = lines.entries(section);
    int room = keyNameRoom;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Each key costs its length plus one. With keys of 5 characters, 2730 entries use 16380 of
        // the 16384 and the next one ends the list, even if a shorter key follows.
        room -= entries[i].key.size() + 1;
        if (room < 0) {
            entries.resize(i);
            break;
        }
        // Only the returned copy is cut; lines keeps the full value, so a later save does not
        // shorten it.
        entries[i].value.truncate(maxValueLength);
    }
    return entries;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    for (const kit::IniEntry& entry : sectionEntries(section)) {
        // An empty value ends the search with the default.
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return entry.value.isEmpty() ? defaultValue : entry.value;
    }
    return defaultValue;
}

QStringList IniFile::readSectionValues(const QString& section) const
{
    QStringList texts;
    for (const kit::IniEntry& entry : sectionEntries(section)) {
        if (!entry.value.isEmpty())
            texts << entry.key + '=' + entry.value;
    }
    return texts;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // After a failed read lines is empty, and saving it would replace the existing file with this
    // one key.
    if (!problem.isEmpty())
        return false;
    kit::IniLines changed = lines;
    changed.setValue(section, key, value);
    if (!kit::saveWholeFile(path, changed.bytes(), kit::Durability::Synced))
        return false;
    lines = changed;
    return true;
}

}  // namespace install

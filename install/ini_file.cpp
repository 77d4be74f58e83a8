#include "ini_file.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>

#include <optional>
#include <vector>

namespace install {

namespace {

struct Entry {
    QString key;
    QString value;
};

QStringList fileLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split('\n');
    for (QString& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fileLines(file.readAll());
}

QString trimmedBlanks(const QString& text)
{
    int begin = 0;
    int end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t'))
        ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    return text.mid(begin, end - begin);
}

// The section name of a header line, or nothing for any other line.
std::optional<QString> sectionHeader(const QString& line)
{
    const QString text = trimmedBlanks(line);
    if (!text.startsWith('['))
        return std::nullopt;
    const int close = text.indexOf(']');
    return trimmedBlanks(text.mid(1, close < 0 ? -1 : close - 1));
}

std::optional<Entry> entryOf(const QString& line)
{
    const int equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    return Entry{trimmedBlanks(line.left(equals)), trimmedBlanks(line.mid(equals + 1)).left(IniFile::maxValueLength)};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section's keys once each, in file order, with the value of their first occurrence.
std::vector<Entry> sectionEntries(const QStringList& lines, const QString& section)
{
    std::vector<Entry> entries;
    QSet<QString> seen;
    bool inSection = false;
    int room = IniFile::keyNameRoom;
    for (const QString& line : lines) {
        if (const auto header = sectionHeader(line)) {
            inSection = sameName(*header, section);
            continue;
        }
        if (!inSection)
            continue;
        const auto entry = entryOf(line);
        if (!entry || entry->key.isEmpty())
            continue;
        const QString foldedKey = entry->key.toCaseFolded();
        if (seen.contains(foldedKey))
            continue;
        seen.insert(foldedKey);
        room -= entry->key.toUtf8().size() + 1;
        if (room < 0)
            break;
        entries.push_back(*entry);
    }
    return entries;
}

}  // namespace

IniFile::IniFile(QString path) : path(std::move(path)) {}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    for (const Entry& entry : sectionEntries(readLines(path), section)) {
        if (sameName(entry.key, key))
            return entry.value.isEmpty() ? defaultValue : entry.value;
    }
    return defaultValue;
}

QStringList IniFile::readSectionValues(const QString& section) const
{
    QStringList texts;
    for (const Entry& entry : sectionEntries(readLines(path), section)) {
        if (!entry.value.isEmpty())
            texts << entry.key + '=' + entry.value;
    }
    return texts;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    QByteArray bytes;
    {
        QFile file(path);
        if (file.exists() && !file.open(QIODevice::ReadOnly))
            return false;
        bytes = file.readAll();
    }
    const QString newline = bytes.contains("\r\n") ? "\r\n" : "\n";
    QStringList lines = bytes.isEmpty() ? QStringList() : fileLines(bytes);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    const QString newEntry = key + '=' + value;
    int keyLine = -1;
    int insertAt = -1;
    bool inSection = false;
    bool inFirstBlock = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (const auto header = sectionHeader(lines[i])) {
            inSection = sameName(*header, section);
            inFirstBlock = inSection && insertAt < 0;
            if (inFirstBlock)
                insertAt = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        if (inFirstBlock && !trimmedBlanks(lines[i]).isEmpty())
            insertAt = i + 1;
        const auto entry = entryOf(lines[i]);
        if (keyLine < 0 && entry && sameName(entry->key, key))
            keyLine = i;
    }
    if (keyLine >= 0)
        lines[keyLine] = newEntry;
    else if (insertAt >= 0)
        lines.insert(insertAt, newEntry);
    else {
        if (!lines.isEmpty() && !trimmedBlanks(lines.last()).isEmpty())
            lines << QString();
        lines << '[' + section + ']' << newEntry;
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write((lines.join(newline) + newline).toUtf8());
    return out.commit();
}

}  // namespace install

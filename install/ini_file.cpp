/*
 * Reads an initialization file into lines once, when the object is constructed, and answers
 * lookups from those lines. Each line keeps its text apart from its line end, so writeString can
 * change one entry and put the rest back byte for byte. Lookups go through sectionEntries, which
 * applies the rules for repeated and empty keys. A file that exists but could not be read sets
 * problem, and writeString then refuses to replace it.
 */
#include "ini_file.h"

#include <regular_file.h>

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QVector>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

namespace install {

namespace {

struct Entry {
    QString key;
    QString value;
};

using Line = IniLine;

QVector<Line> fileLines(const QByteArray& bytes)
{
    QVector<Line> lines;
    int start = 0;
    while (start < bytes.size()) {
        const int newline = bytes.indexOf('\n', start);
        const int stop = newline < 0 ? bytes.size() : newline;
        const int next = newline < 0 ? stop : stop + 1;
        // A carriage return before the newline belongs to the line end, not the text: "a\r\nb"
        // gives "a" with end "\r\n", then "b" with an empty end.
        const int textEnd = stop > start && bytes[stop - 1] == '\r' ? stop - 1 : stop;
        lines.push_back({QString::fromLatin1(bytes.constData() + start, textEnd - start), bytes.mid(textEnd, next - textEnd)});
        start = next;
    }
    return lines;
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
    // A header without a closing bracket runs to the end of the line, so "[Main" still names Main;
    // text after a bracket is ignored.
    const int close = text.indexOf(']');
    return trimmedBlanks(text.mid(1, close < 0 ? -1 : close - 1));
}

std::optional<Entry> entryOf(const QString& line)
{
    const int equals = line.indexOf('=');
    if (equals < 0)
        return std::nullopt;
    // The first equals sign divides the line, so "a=b=c" is key "a" with value "b=c".
    return Entry{trimmedBlanks(line.left(equals)), trimmedBlanks(line.mid(equals + 1)).left(IniFile::maxValueLength)};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section's keys once each, in file order, with the value of their first occurrence.
std::vector<Entry> sectionEntries(const QVector<Line>& lines, const QString& section)
{
    std::vector<Entry> entries;
    QSet<QString> seen;
    // A section that appears again further down continues the earlier one, as the flag is set anew
    // at each header.
    bool inSection = false;
    int room = IniFile::keyNameRoom;
    for (const Line& fileLine : lines) {
        const QString& line = fileLine.text;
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
        // An empty first occurrence also counts as seen, so a later line with the same key cannot
        // supply the value.
        if (seen.contains(foldedKey))
            continue;
        seen.insert(foldedKey);
        // Each key costs its length plus one: three-letter keys cost 4, and 4096 of them use up
        // the 16384 exactly. The first key that no longer fits ends the reading of the section.
        room -= entry->key.size() + 1;
        if (room < 0)
            break;
        entries.push_back(*entry);
    }
    return entries;
}

}  // namespace

IniFile::IniFile(QString path) : path(std::move(path))
{
    readFile();
}

void IniFile::readFile()
{
    QFile file;
    int error = 0;
    switch (ui::OpenRegularFile(file, path, error)) {
    case ui::FileOpening::Opened:
        break;
    case ui::FileOpening::NotRegular:
        problem = QStringLiteral("not a regular file");
        return;
    case ui::FileOpening::Failed:
        // A missing file is no problem: the object stays empty and writeString may create the
        // file.
        if (error != ENOENT)
            problem = QString::fromLocal8Bit(std::strerror(error));
        return;
    }
    // One byte beyond the limit is requested, so an oversized file is noticed without being read
    // whole.
    const QByteArray bytes = file.read(maxFileSize + 1);
    if (bytes.size() > maxFileSize) {
        problem = QStringLiteral("larger than %1 bytes").arg(maxFileSize);
        return;
    }
    if (file.error() != QFileDevice::NoError) {
        problem = file.errorString();
        return;
    }
    lines = fileLines(bytes);
    if (bytes.contains("\r\n"))
        newline = "\r\n";
}

QString IniFile::readString(const QString& section, const QString& key, const QString& defaultValue) const
{
    for (const Entry& entry : sectionEntries(lines, section)) {
        if (sameName(entry.key, key))
            return entry.value.isEmpty() ? defaultValue : entry.value;
    }
    return defaultValue;
}

QStringList IniFile::readSectionValues(const QString& section) const
{
    QStringList texts;
    for (const Entry& entry : sectionEntries(lines, section)) {
        if (!entry.value.isEmpty())
            texts << entry.key + '=' + entry.value;
    }
    return texts;
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    if (!problem.isEmpty())
        return false;
    // The work is done on a copy that hides the member; the member changes only after the commit,
    // so a failed write leaves lookups as they were.
    QVector<Line> lines = this->lines;

    int keyLine = -1;
    int insertAt = -1;
    bool inSection = false;
    bool inFirstBlock = false;
    for (int i = 0; i < lines.size(); ++i) {
        if (const auto header = sectionHeader(lines[i].text)) {
            inSection = sameName(*header, section);
            inFirstBlock = inSection && insertAt < 0;
            if (inFirstBlock)
                insertAt = i + 1;
            continue;
        }
        if (!inSection)
            continue;
        // The insertion point follows the last line of the section's first block that is not
        // blank. With "[A]", "x=1", "" and "[B]" it moves from 1 to 2, so a new key lands before
        // the blank line.
        if (inFirstBlock && !trimmedBlanks(lines[i].text).isEmpty())
            insertAt = i + 1;
        const auto entry = entryOf(lines[i].text);
        // The key is searched in all blocks of the section, and its first line is the one
        // replaced.
        if (keyLine < 0 && entry && sameName(entry->key, key))
            keyLine = i;
    }
    const QString newEntry = key + '=' + value;
    if (keyLine >= 0) {
        lines[keyLine].text = newEntry;
    } else {
        if (insertAt < 0) {
            if (!lines.isEmpty() && !trimmedBlanks(lines.last().text).isEmpty())
                lines.push_back({QString(), newline});
            lines.push_back({'[' + section + ']', newline});
            insertAt = lines.size();
        }
        // The last line of a file may lack a line end; without one the new entry would be glued to
        // it.
        if (insertAt > 0 && !lines[insertAt - 1].end.endsWith('\n'))
            lines[insertAt - 1].end = newline;
        lines.insert(insertAt, {newEntry, newline});
    }

    QByteArray out;
    for (const Line& line : lines)
        out += line.text.toLatin1() + line.end;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(out);
    if (!file.commit())
        return false;
    this->lines = lines;
    return true;
}

}  // namespace install

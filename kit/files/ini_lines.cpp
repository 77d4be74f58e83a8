/*
 * Splits bytes into lines that keep their exact text and line end, and looks up or changes
 * settings on that list. The constructor parses each line into a kind, a name and a value; lookups
 * walk the list while tracking whether the wanted section is current, and bytes() joins texts and
 * ends again. Names and values stay raw bytes until a lookup decodes them, so untouched lines
 * survive even when they do not fit the encoding. Changed lines go through parsed() too, which
 * keeps a line's text and its parsed parts in step.
 */
#include "kit/files/ini_lines.h"

#include <QHash>

#include <utility>

namespace kit {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray withoutBlanks(const QByteArray& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

}  // namespace

IniLines::IniLines(IniRules rules, const QByteArray& bytes) : rules(std::move(rules))
{
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lineFeed = bytes.indexOf('\n', start);
        const qsizetype stop = lineFeed < 0 ? bytes.size() : lineFeed;
        const qsizetype next = lineFeed < 0 ? stop : stop + 1;
        // The carriage return belongs to the end, not the text: "a=1\r\n" splits into "a=1" and
        // "\r\n". For an empty line stop equals start, and the test keeps the byte before the line
        // from being looked at.
        const qsizetype textEnd = stop > start && bytes.at(stop - 1) == '\r' ? stop - 1 : stop;
        lines.push_back(parsed(bytes.mid(start, textEnd - start), bytes.mid(textEnd, next - textEnd)));
        start = next;
    }
    if (bytes.contains("\r\n"))
        fileNewline = "\r\n";
}

IniLines::Line IniLines::parsed(QByteArray text, QByteArray end) const
{
    Line line;
    line.text = std::move(text);
    line.end = std::move(end);
    const QByteArray trimmed = withoutBlanks(line.text);
    if (trimmed.startsWith('[')) {
        const qsizetype close = trimmed.indexOf(']');
        line.kind = Line::Kind::Section;
        // With no ']' the length -1 takes the rest of the line, so "[abc" still names the section
        // abc.
        line.name = withoutBlanks(trimmed.mid(1, close < 0 ? -1 : close - 1));
        return line;
    }
    // A comment keeps the kind Other, so "#a=1" is never found as a setting, yet it is written
    // back.
    if (rules.comments == IniRules::Comments::SemicolonOrHash && (trimmed.startsWith(';') || trimmed.startsWith('#')))
        return line;
    const qsizetype equals = line.text.indexOf('=');
    if (equals < 0)
        return line;
    line.name = withoutBlanks(line.text.left(equals));
    line.value = withoutBlanks(line.text.mid(equals + 1));
    // The size test keeps a lone quote from serving as both the opening and the closing one.
    // Blanks were trimmed before this, so those inside the quotes stay.
    if (rules.quotes == IniRules::Quotes::Dropped && line.value.size() >= 2 && line.value.startsWith('"') &&
        line.value.endsWith('"'))
        line.value = line.value.mid(1, line.value.size() - 2);
    line.kind = line.name.isEmpty() ? Line::Kind::Other : Line::Kind::Setting;
    return line;
}

QString IniLines::decoded(const QByteArray& bytes) const
{
    // With the size given, a NUL byte is read as a character as every other byte, not as the end.
    return rules.encoding == IniRules::Encoding::Latin1 ? QString::fromLatin1(bytes.constData(), bytes.size())
                                                        : QString::fromUtf8(bytes.constData(), bytes.size());
}

QByteArray IniLines::encoded(const QString& text) const
{
    return rules.encoding == IniRules::Encoding::Latin1 ? text.toLatin1() : text.toUtf8();
}

bool IniLines::sameName(const QByteArray& name, const QString& wanted) const
{
    if (rules.names == IniRules::Names::Exact)
        return name == encoded(wanted);
    return decoded(name).compare(wanted, Qt::CaseInsensitive) == 0;
}

QString IniLines::identity(const QByteArray& name) const
{
    // Latin-1 gives each byte its own character, so different byte names never become one key,
    // even where they are not valid UTF-8.
    return rules.names == IniRules::Names::Exact ? QString::fromLatin1(name.constData(), name.size())
                                                 : decoded(name).toCaseFolded();
}

template <typename Visit>
void IniLines::forEachLineOf(const QString& section, Visit visit) const
{
    // Lines before the first header belong to the leading section, so the walk may start inside
    // the wanted one.
    bool inSection = !rules.leadingSection.isEmpty() && sameName(encoded(rules.leadingSection), section);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == Line::Kind::Section)
            inSection = sameName(lines[i].name, section);
        else if (inSection)
            visit(i, lines[i]);
    }
}

QVector<IniEntry> IniLines::entries(const QString& section) const
{
    QVector<IniEntry> found;
    QHash<QString, qsizetype> indexOfKey;
    forEachLineOf(section, [&](qsizetype, const Line& line) {
        if (line.kind != Line::Kind::Setting)
            return;
        const QString key = identity(line.name);
        const auto known = indexOfKey.constFind(key);
        // The first line fixes the key's place and spelling; a later one can only replace the
        // value. The lines a=1, b=2, a=3 give a=3, b=2 when the last counts, and a=1, b=2 when the
        // first does.
        if (known == indexOfKey.constEnd()) {
            indexOfKey.insert(key, found.size());
            found.push_back({decoded(line.name), decoded(line.value)});
        } else if (rules.repeated == IniRules::Repeated::LastCounts) {
            found[*known].value = decoded(line.value);
        }
    });
    return found;
}

std::optional<QString> IniLines::value(const QString& section, const QString& key) const
{
    std::optional<QString> found;
    forEachLineOf(section, [&](qsizetype, const Line& line) {
        if (line.kind != Line::Kind::Setting || !sameName(line.name, key))
            return;
        if (!found || rules.repeated == IniRules::Repeated::LastCounts)
            found = decoded(line.value);
    });
    return found;
}

void IniLines::setValue(const QString& section, const QString& key, const QString& value)
{
    const bool lastCounts = rules.repeated == IniRules::Repeated::LastCounts;
    const bool leading = !rules.leadingSection.isEmpty() && sameName(encoded(rules.leadingSection), section);
    // Where a new key goes: after the last line that is not blank in the block that counts.
    std::optional<qsizetype> insertAt = leading ? std::optional<qsizetype>(0) : std::nullopt;
    // The leading lines are block one, so a later header of the same name opens block two and,
    // when the first line counts, no longer moves the insertion point.
    int blocks = leading ? 1 : 0;
    bool inSection = leading;
    QVector<qsizetype> keyLines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.kind == Line::Kind::Section) {
            inSection = sameName(line.name, section);
            blocks += inSection ? 1 : 0;
        }
        if (!inSection)
            continue;
        const bool blockCounts = lastCounts || blocks == 1;
        if (blockCounts && !withoutBlanks(line.text).isEmpty())
            insertAt = i + 1;
        if (line.kind == Line::Kind::Setting && sameName(line.name, key))
            keyLines << i;
    }
    const QByteArray setting = encoded(key) + '=' + encoded(value);
    const QByteArray newline = rules.lineEnds == IniRules::LineEnds::Lf ? QByteArray("\n") : fileNewline;
    if (!keyLines.isEmpty()) {
        if (lastCounts) {
            // Removing from the back keeps the smaller indexes valid, and stopping before 0 spares
            // the first line, which takes the new value.
            for (qsizetype i = keyLines.size() - 1; i > 0; --i)
                lines.removeAt(keyLines[i]);
        }
        Line& changed = lines[keyLines.front()];
        changed = parsed(setting, rules.lineEnds == IniRules::LineEnds::Lf ? newline : changed.end);
        return;
    }
    if (!insertAt) {
        // A blank line sets the new section apart unless the file already ends in one; an empty
        // file gets none.
        if (!lines.isEmpty() && !withoutBlanks(lines.back().text).isEmpty()) {
            if (lines.back().end.isEmpty())
                lines.back().end = newline;
            lines.push_back(parsed({}, newline));
        }
        // A last line of blanks without a line end needs one, or the header would be joined to it.
        if (!lines.isEmpty() && lines.back().end.isEmpty())
            lines.back().end = newline;
        lines.push_back(parsed('[' + encoded(section) + ']', newline));
        insertAt = lines.size();
    }
    // The line before may be the file's unended last one: adding y=2 to "[a]\nx=1" gives
    // "[a]\nx=1\ny=2\n".
    if (*insertAt > 0 && lines[*insertAt - 1].end.isEmpty())
        lines[*insertAt - 1].end = newline;
    lines.insert(*insertAt, parsed(setting, newline));
}

QByteArray IniLines::bytes() const
{
    QByteArray out;
    for (const Line& line : lines)
        out += line.text + line.end;
    if (rules.lineEnds == IniRules::LineEnds::Lf && !lines.isEmpty() && lines.back().end.isEmpty())
        out += '\n';
    return out;
}

}  // namespace kit

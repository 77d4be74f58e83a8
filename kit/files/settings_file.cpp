#include "files/settings_file.h"

#include "files/file_names.h"
#include "files/input_file.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>

namespace kit {

namespace {

const QByteArray GeneralSection = "General";

// What one line of the file holds.
struct Line {
    enum class Kind { Other, Section, Setting } kind = Kind::Other;
    QByteArray name;
    QByteArray value;
};

Line parse(const QByteArray& bytes)
{
    const QByteArray line = bytes.trimmed();
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
        return {};
    if (line.startsWith('[') && line.endsWith(']'))
        return {Line::Kind::Section, line.mid(1, line.size() - 2).trimmed(), {}};
    const auto equals = line.indexOf('=');
    if (equals < 0)
        return {};
    QByteArray value = line.mid(equals + 1).trimmed();
    if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
        value = value.mid(1, value.size() - 2);
    return {Line::Kind::Setting, line.left(equals).trimmed(), value};
}

}  // namespace

bool SettingsFile::read(const QString& fileName, QString& reason)
{
    lines.clear();
    struct stat status {};
    if (::stat(NameBytes(fileName).constData(), &status) != 0 && errno == ENOENT)
        return true;
    QFile file;
    if (!OpenRegularFile(file, fileName, reason))
        return false;
    const QByteArray bytes = file.read(MaxSettingsFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return false;
    }
    if (bytes.size() > MaxSettingsFileSize) {
        reason = QStringLiteral("larger than a settings file can be");
        return false;
    }
    lines = bytes.split('\n');
    if (lines.back().isEmpty())
        lines.removeLast();
    return true;
}

std::optional<QString> SettingsFile::value(const QString& section, const QString& key) const
{
    const QByteArray wantedSection = section.toUtf8();
    const QByteArray wantedKey = key.toUtf8();
    QByteArray current = GeneralSection;
    std::optional<QString> found;
    for (const QByteArray& bytes : lines) {
        const Line line = parse(bytes);
        if (line.kind == Line::Kind::Section)
            current = line.name;
        else if (line.kind == Line::Kind::Setting && current == wantedSection && line.name == wantedKey)
            found = QString::fromUtf8(line.value);
    }
    return found;
}

void SettingsFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QByteArray wantedSection = section.toUtf8();
    const QByteArray wantedKey = key.toUtf8();
    const QByteArray setting = wantedKey + "=" + value.toUtf8();
    QByteArray current = GeneralSection;
    std::optional<qsizetype> endOfSection = wantedSection == GeneralSection ? std::optional<qsizetype>(0) : std::nullopt;
    QList<qsizetype> keyLines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line line = parse(lines[i]);
        if (line.kind == Line::Kind::Section)
            current = line.name;
        if (current != wantedSection)
            continue;
        if (line.kind != Line::Kind::Other || !lines[i].trimmed().isEmpty())
            endOfSection = i + 1;
        if (line.kind == Line::Kind::Setting && line.name == wantedKey)
            keyLines << i;
    }
    if (!keyLines.isEmpty()) {
        for (qsizetype i = keyLines.size() - 1; i > 0; --i)
            lines.removeAt(keyLines[i]);
        lines[keyLines.front()] = setting;
        return;
    }
    if (endOfSection) {
        lines.insert(*endOfSection, setting);
        return;
    }
    if (!lines.isEmpty() && !lines.back().trimmed().isEmpty())
        lines << QByteArray();
    lines << "[" + wantedSection + "]" << setting;
}

QByteArray SettingsFile::text() const
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\n";
    return text;
}

}  // namespace kit

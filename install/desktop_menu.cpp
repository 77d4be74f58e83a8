/*
 * Writes and removes the files that show groups and their items in the desktop's application menu.
 * A group takes two files, a .directory entry with its shown name and a .menu fragment that refers
 * to it; an item takes one .desktop entry. The link between them is the category text, which
 * writeGroup puts into the menu's Include rule and writeItem into the entry. File names are
 * computed from the group and item names, so removal needs no record of what was written.
 */
#include "desktop_menu.h"

#include "file_lookup.h"
#include "locations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace install {

namespace desktop_menu {

namespace {

const QString filePrefix = QStringLiteral("krt2910-");

// Letters and digits stay; every other byte becomes "_" and two hex digits, so different names
// never share a file.
QString fileId(const QString& name)
{
    // The underscore is itself encoded, as "_5F", so no two names can meet in one result; "My Kit"
    // becomes "My_20Kit". With only letters, digits and underscores left, the result needs no
    // escaping in wildcards, XML or category lists.
    QString id;
    for (const char c : name.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9'))
            id += QLatin1Char(c);
        else
            id += QStringLiteral("_%1").arg(static_cast<uint>(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    return id;
}

QString category(const QString& group)
{
    return QStringLiteral("X-KRT2910-") + fileId(group);
}

QString escapedValue(const QString& text)
{
    QString out;
    for (const QChar c : text) {
        if (c == '\\')
            out += QStringLiteral("\\\\");
        else if (c == '\n')
            out += QStringLiteral("\\n");
        else if (c == '\t')
            out += QStringLiteral("\\t");
        else if (c == '\r')
            out += QStringLiteral("\\r");
        else
            out += c;
    }
    // Blanks after the equals sign are dropped when a desktop entry is read, so a leading space
    // has to be written as "\s".
    if (out.startsWith(' '))
        out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

QString escapedXml(QString text)
{
    // The ampersand must go first; replaced later, it would turn a fresh "&lt;" into "&amp;lt;".
    return text.replace('&', QStringLiteral("&amp;")).replace('<', QStringLiteral("&lt;")).replace('>', QStringLiteral("&gt;"));
}

QString execArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument has to be quoted, or it would vanish when the words are joined.
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);
    QString out;
    for (const QChar c : argument) {
        // Inside quotes these four characters need a backslash: a $b becomes "a \$b".
        if (needsQuotes && (c == '"' || c == '`' || c == '$' || c == '\\'))
            out += '\\';
        out += c;
        // A percent sign starts a field code in an Exec line, so it is doubled with or without
        // quotes: 50% becomes 50%%.
        if (c == '%')
            out += '%';
    }
    return needsQuotes ? '"' + out + '"' : out;
}

bool writeText(const QString& path, const QString& text)
{
    if (!folderUsable(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result needs no check here: QSaveFile remembers a write error, and commit then fails and
    // leaves the old file in place.
    file.write(text.toUtf8());
    return file.commit();
}

}  // namespace

QString applicationsFolder()
{
    return locations::dataHome() + QStringLiteral("/applications");
}

QString directoriesFolder()
{
    return locations::dataHome() + QStringLiteral("/desktop-directories");
}

QString mergedMenusFolder()
{
    return locations::configHome() + QStringLiteral("/menus/applications-merged");
}

QString groupFile(const QString& group)
{
    return mergedMenusFolder() + '/' + filePrefix + fileId(group) + QStringLiteral(".menu");
}

QString directoryFile(const QString& group)
{
    return directoriesFolder() + '/' + filePrefix + fileId(group) + QStringLiteral(".directory");
}

QString itemFile(const QString& group, const QString& item)
{
    return applicationsFolder() + '/' + filePrefix + fileId(group) + '-' + fileId(item) + QStringLiteral(".desktop");
}

QString execLine(const CommandLine& command)
{
    QStringList words;
    if (!isProgramFile(command.program))
        words << QStringLiteral("xdg-open");
    words << command.program << command.arguments;
    QStringList exec;
    for (const QString& word : words)
        exec << execArgument(word);
    return exec.join(' ');
}

bool writeGroup(const QString& group)
{
    const QString directory = QStringLiteral("[Desktop Entry]\nType=Directory\nName=%1\n").arg(escapedValue(group));
    // One arg call with three texts fills the places in a single pass, so a "%2" within a group's
    // name stays plain text.
    const QString menu =
        QStringLiteral("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
                       "<Menu>\n"
                       "  <Name>Applications</Name>\n"
                       "  <Menu>\n"
                       "    <Name>%1</Name>\n"
                       "    <Directory>%2</Directory>\n"
                       "    <Include><Category>%3</Category></Include>\n"
                       "  </Menu>\n"
                       "</Menu>\n")
            .arg(escapedXml(group), QFileInfo(directoryFile(group)).fileName(), category(group));
    // The .directory file comes first, so a failure there leaves no new menu that refers to it.
    return writeText(directoryFile(group), directory) && writeText(groupFile(group), menu);
}

void removeGroup(const QString& group)
{
    // The closing dash keeps group "Kit" from matching the items of "Kit2".
    const QString itemPrefix = filePrefix + fileId(group) + '-';
    QDir applications(applicationsFolder());
    for (const QString& name : applications.entryList({itemPrefix + QStringLiteral("*.desktop")}, QDir::Files))
        applications.remove(name);
    QFile::remove(groupFile(group));
    QFile::remove(directoryFile(group));
}

bool writeItem(const QString& group, const QString& item, const CommandLine& command, const QString& workingFolder)
{
    // The command is escaped twice, first as Exec words and then as an entry value, so the quoted
    // \$ is stored as \\$.
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n")
                        .arg(escapedValue(item), escapedValue(execLine(command)));
    if (!workingFolder.isEmpty())
        entry += QStringLiteral("Path=%1\n").arg(escapedValue(workingFolder));
    entry += QStringLiteral("Categories=%1;\n").arg(category(group));
    return writeText(itemFile(group, item), entry);
}

void removeItem(const QString& group, const QString& item)
{
    QFile::remove(itemFile(group, item));
}

}  // namespace desktop_menu

}  // namespace install

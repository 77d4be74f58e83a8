#include "install/core/menu/desktop_menu.h"

#include "install/core/manifest/file_lookup.h"
#include "install/core/system/locations.h"

#include "kit/files/whole_file.h"
#include "ui/text/name_bytes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>
#include <QCoreApplication>

namespace install {

namespace menu {

namespace {

// Starts the name of each file written here; changing it would cut removal off from entries
// already on the disk.
const QString filePrefix = QStringLiteral("krt2910-");
// The longest id of a group or an item, so that an item's file name (prefix, two ids, "-" and
// ".desktop") stays within the 255 bytes a file name may have.
constexpr int maxIdLength = 110;
// The part of a long id kept before its hash.
constexpr int keptIdLength = maxIdLength - 17;

// Letters and digits stay; every other byte becomes "_" and two hex digits, so different names
// never share a file. A longer id keeps its start and ends in "." and 16 hex digits of the whole
// id's hash; no shorter id holds a ".".
QString fileId(const QString& name)
{
    QString id;
    for (const char c : name.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        // "My Kit" becomes "My_20Kit". The "_" is itself written as "_5F", otherwise a group
        // really named "My_20Kit" would share that file.
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9'))
            id += QLatin1Char(c);
        else
            id += QStringLiteral("_%1").arg(static_cast<uint>(byte), 2, 16, QLatin1Char('0')).toUpper();
    }
    if (id.size() <= maxIdLength)
        return id;
    // 93 kept characters, "." and 16 digits make 110. The longest item file name is then 8 + 110 +
    // 1 + 110 + 8 = 237 bytes. The id is plain ASCII by now, so characters and bytes count the
    // same.
    const QByteArray hash = QCryptographicHash::hash(id.toLatin1(), QCryptographicHash::Sha256).toHex().left(16);
    return id.left(keptIdLength) + '.' + QString::fromLatin1(hash);
}

// Why the text cannot stand in an entry, named as what: nothing when it can.
std::optional<QString> unwritable(const QString& what, const QString& text)
{
    if (ui::nameFromBytes(text.toUtf8()) != text)
        return QCoreApplication::translate("install::Menu", "its %1 is not UTF-8").arg(what);
    for (const QChar c : text) {
        if ((c.unicode() < 0x20 && c != '\t' && c != '\n' && c != '\r') || c.unicode() == 0x7F)
            return QCoreApplication::translate("install::Menu", "its %1 holds a control character").arg(what);
    }
    return std::nullopt;
}

// The group's menu includes this category and its items list it, so both must get it from here. An
// id holds no ";", which would end the category in an item's list.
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
    // Blanks right after the "=" are not part of a value in a desktop entry, so a leading one must
    // be written as \s; later blanks can stay.
    if (out.startsWith(' '))
        out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

QString escapedXml(QString text)
{
    // "&" has to come first, or the "&" of a freshly written "&lt;" would be escaped again.
    return text.replace('&', QStringLiteral("&amp;"))
        .replace('<', QStringLiteral("&lt;"))
        .replace('>', QStringLiteral("&gt;"));
}

// Quotes one word by the rules of the Exec key, which come before and on top of the escaping that
// escapedValue does for any value.
QString execArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument must appear as "", or it would disappear from the line.
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);
    QString out;
    for (const QChar c : argument) {
        if (needsQuotes && (c == '"' || c == '`' || c == '$' || c == '\\'))
            out += '\\';
        out += c;
        // A single "%" starts a field code in Exec, so a literal one is doubled, with or without
        // quotes: 50% becomes 50%%.
        if (c == '%')
            out += '%';
    }
    return needsQuotes ? '"' + out + '"' : out;
}

// Replaces the file whole; nothing when written, else why not.
std::optional<QString> writeText(const QString& path, const QString& text)
{
    const QString folder = QFileInfo(path).path();
    if (!folderUsable(folder))
        return QCoreApplication::translate("install::Menu", "%1 cannot be used").arg(folder);
    const kit::SaveResult saved = kit::saveWholeFile(path, text.toUtf8(), kit::Durability::Synced);
    if (saved)
        return std::nullopt;
    return saved.reason;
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
    // An id never contains "-", so the one between the two ids marks their border and no other
    // pair of ids can join to the same name.
    return applicationsFolder() + '/' + filePrefix + fileId(group) + '-' + fileId(item) + QStringLiteral(".desktop");
}

QString execLine(const CommandLine& command)
{
    QStringList words;
    // The opener goes in front as the program, which turns the file itself into its first
    // argument.
    if (!isProgramFile(command.program))
        words << QStringLiteral("xdg-open");
    words << command.program << command.arguments;
    QStringList exec;
    for (const QString& word : words)
        exec << execArgument(word);
    return exec.join(' ');
}

std::optional<QString> writeGroup(const QString& group)
{
    if (const auto problem = unwritable(QStringLiteral("name"), group))
        return problem;
    const QString directory = QStringLiteral("[Desktop Entry]\nType=Directory\nName=%1\n").arg(escapedValue(group));
    // The three values go in with one arg() call, which leaves their own text alone; with chained
    // calls a group named "%2" would be filled in by the next value. The .directory file is given
    // by name only, without its folder.
    const QString menu = QStringLiteral("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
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
    // The .directory file is written first because the menu refers to it; if the menu then fails,
    // it is removed again so that no half-made group remains.
    if (const auto problem = writeText(directoryFile(group), directory))
        return problem;
    const auto problem = writeText(groupFile(group), menu);
    if (problem)
        QFile::remove(directoryFile(group));
    return problem;
}

void removeGroup(const QString& group)
{
    // The closing "-" keeps the pattern for "Kit" away from the items of "Kit2". The id has no
    // wildcard characters, so only the "*" added below acts as one.
    const QString itemPrefix = filePrefix + fileId(group) + '-';
    QDir applications(applicationsFolder());
    for (const QString& name : applications.entryList({itemPrefix + QStringLiteral("*.desktop")}, QDir::Files))
        applications.remove(name);
    QFile::remove(groupFile(group));
    QFile::remove(directoryFile(group));
}

std::optional<QString> writeItem(const QString& group, const QString& item, const CommandLine& command,
                                 const QString& workingFolder)
{
    const QString exec = execLine(command);
    for (const auto& [what, text] :
         {std::pair{QStringLiteral("name"), item}, std::pair{QStringLiteral("command"), exec},
          std::pair{QStringLiteral("folder"), workingFolder}}) {
        // The name, the finished Exec line and the folder are all checked before anything is
        // written. The group needs no check here, as it enters the entry only through its ASCII
        // id.
        if (const auto problem = unwritable(what, text))
            return problem;
    }
    // Exec is escaped twice on purpose: the argument a\b becomes "a\\b" by execArgument and
    // "a\\\\b" in the file, and a reader undoes the two layers in reverse.
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=%2\n")
                        .arg(escapedValue(item), escapedValue(exec));
    if (!workingFolder.isEmpty())
        entry += QStringLiteral("Path=%1\n").arg(escapedValue(workingFolder));
    entry += QStringLiteral("Categories=%1;\n").arg(category(group));
    return writeText(itemFile(group, item), entry);
}

void removeItem(const QString& group, const QString& item)
{
    QFile::remove(itemFile(group, item));
}

}  // namespace menu

}  // namespace install

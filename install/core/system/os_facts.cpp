/*
 * Gathers the facts about the running Linux system that detectedOsName and operatingSystemLine
 * later turn into text. The numbers and the machine come from uname; the readable name comes from
 * the os-release file, which is split into fields by parseOsRelease and reduced to one name by
 * osReleaseName.
 */
#include "install/core/system/os_facts.h"

#include <QFile>
#include <QStringList>

#include <sys/utsname.h>

namespace install {

namespace {

QString unquoted(const QString& value)
{
    // The size test keeps a lone quote character from counting as both the opening and the closing
    // one.
    if (value.size() < 2 || (value[0] != '"' && value[0] != '\'') || !value.endsWith(value[0]))
        return value;
    const QString inner = value.mid(1, value.size() - 2);
    // As in a shell, a backslash has no special meaning between single quotes.
    if (value[0] == '\'')
        return inner;
    QString text;
    for (int i = 0; i < inner.size(); ++i) {
        // Skips the backslash and keeps the character after it, so a\"b gives a"b; a backslash at
        // the very end is kept.
        if (inner[i] == '\\' && i + 1 < inner.size())
            ++i;
        text += inner[i];
    }
    return text;
}

QString osReleaseText()
{
    // The first file that opens is used; the second is the fallback, and the two are not merged.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly))
            return QString::fromUtf8(file.readAll());
    }
    return {};
}

int architectureOf(const QString& machine)
{
    if (machine == QLatin1String("x86_64"))
        return amd64Architecture;
    if (machine == QLatin1String("aarch64"))
        return 12;
    return 0;
}

}  // namespace

QMap<QString, QString> parseOsRelease(const QString& text)
{
    QMap<QString, QString> fields;
    for (const QString& rawLine : text.split('\n')) {
        const QString line = rawLine.trimmed();
        const int equals = line.indexOf('=');
        // equals <= 0 drops lines without "=" as well as those with nothing before it. Later "="
        // signs stay in the value, and a repeated key keeps its last value.
        if (line.startsWith('#') || equals <= 0)
            continue;
        fields.insert(line.left(equals), unquoted(line.mid(equals + 1)));
    }
    return fields;
}

QString osReleaseName(const QMap<QString, QString>& fields)
{
    if (!fields.value(QStringLiteral("PRETTY_NAME")).isEmpty())
        return fields.value(QStringLiteral("PRETTY_NAME"));
    QStringList parts;
    // Empty parts are left out, so no stray blank appears: "Debian" and "12" give "Debian 12", and
    // "Debian" alone stays as it is.
    for (const char* key : {"NAME", "VERSION_ID"}) {
        if (!fields.value(QString::fromLatin1(key)).isEmpty())
            parts << fields.value(QString::fromLatin1(key));
    }
    return parts.join(' ');
}

OsFacts readOsFacts()
{
    OsFacts facts;
    utsname names{};
    // versionRead is not set on this path; operatingSystemLine tests it before it prints any
    // numbers.
    if (uname(&names) != 0)
        return facts;
    facts.versionRead = true;
    facts.extendedRead = true;
    facts.platformId = platform::linuxSystem;
    facts.productType = workstationProductType;
    // "6.1.0-18-amd64" is cut at the first "-" and gives 6, 1 and 0. A missing part, or one that
    // is not a plain number, becomes 0.
    const QStringList numbers = QString::fromLocal8Bit(names.release).section('-', 0, 0).split('.');
    facts.major = numbers.value(0).toInt();
    facts.minor = numbers.value(1).toInt();
    facts.build = numbers.value(2).toInt();
    // The machine name takes the service pack's place, so it ends the line made by
    // operatingSystemLine.
    facts.servicePack = QString::fromLocal8Bit(names.machine);
    facts.processorArchitecture = architectureOf(facts.servicePack);
    facts.systemName = osReleaseName(parseOsRelease(osReleaseText()));
    return facts;
}

}  // namespace install

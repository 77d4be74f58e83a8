/*
 * Converts names and texts between raw bytes, QString and the manifest's one-character-per-byte
 * form.
 */
#include "install/core/manifest/file_names.h"

#include "ui/text/name_bytes.h"

namespace install {

QString fileNameFromBytes(const QByteArray& bytes)
{
    return ui::nameFromBytes(bytes);
}

QByteArray fileNameBytes(const QString& name)
{
    return ui::nameBytes(name);
}

QString fileNameFromManifest(const QString& text)
{
    return fileNameFromBytes(text.toLatin1());
}

QString userTextFromManifest(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    const QString utf8 = QString::fromUtf8(bytes);
    // Invalid UTF-8 does not survive the round trip: a lone byte E9 decodes to U+FFFD, which
    // encodes as EF BF BD, so the Latin-1 text is kept.
    return utf8.toUtf8() == bytes ? utf8 : text;
}

QString manifestTextOf(const QString& userText)
{
    return QString::fromLatin1(userText.toUtf8());
}

}  // namespace install

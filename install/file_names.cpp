/*
 * Converts between file-name bytes, QString names and 8-bit manifest text. Well-formed UTF-8
 * decodes as usual, while a byte outside it becomes a lone low surrogate, which valid UTF-8 cannot
 * produce, so fileNameBytes can recognize it and restore the byte. Manifest text holds one
 * character per byte, so toLatin1 recovers the bytes before they are decoded.
 */
#include "file_names.h"

namespace install {

namespace {

bool isContinuation(const QByteArray& bytes, int at, unsigned char low = 0x80, unsigned char high = 0xBF)
{
    if (at >= bytes.size())
        return false;
    const auto byte = static_cast<unsigned char>(bytes[at]);
    return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 sequence at the position, or 0 when there is none.
int sequenceLength(const QByteArray& bytes, int at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return isContinuation(bytes, at + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The narrower second byte shuts out overlong forms after E0 and surrogates after ED. The
        // bounds after F0 and F4 likewise keep four-byte sequences within U+10000 to U+10FFFF.
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return isContinuation(bytes, at + 1, low, high) && isContinuation(bytes, at + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return isContinuation(bytes, at + 1, low, high) && isContinuation(bytes, at + 2)
                && isContinuation(bytes, at + 3)
            ? 4
            : 0;
    }
    return 0;
}

constexpr char16_t escapeBase = 0xDC00;

bool isEscapedByte(const QString& name, int at)
{
    // A low surrogate right after a high one is half of an ordinary character, not an escaped
    // byte.
    const char16_t c = name[at].unicode();
    return c >= escapeBase + 0x80 && c <= escapeBase + 0xFF && (at == 0 || !name[at - 1].isHighSurrogate());
}

}  // namespace

QString fileNameFromBytes(const QByteArray& bytes)
{
    QString name;
    for (int at = 0; at < bytes.size();) {
        const int length = sequenceLength(bytes, at);
        if (length > 0) {
            name += QString::fromUtf8(bytes.constData() + at, length);
            at += length;
        } else {
            // Byte FF becomes U+DCFF, and decoding resumes at the very next byte.
            name += QChar(escapeBase + static_cast<unsigned char>(bytes[at]));
            ++at;
        }
    }
    return name;
}

QByteArray fileNameBytes(const QString& name)
{
    QByteArray bytes;
    int runStart = 0;
    for (int at = 0; at < name.size(); ++at) {
        if (!isEscapedByte(name, at))
            continue;
        bytes += name.mid(runStart, at - runStart).toUtf8();
        bytes += static_cast<char>(name[at].unicode() - escapeBase);
        runStart = at + 1;
    }
    return bytes + name.mid(runStart).toUtf8();
}

QString fileNameFromManifest(const QString& text)
{
    return fileNameFromBytes(text.toLatin1());
}

QString userTextFromManifest(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    const QString utf8 = QString::fromUtf8(bytes);
    // Bytes that are not valid UTF-8 decode to replacement characters and fail this round trip, so
    // a lone E9 stays "é" as read.
    return utf8.toUtf8() == bytes ? utf8 : text;
}

QString manifestTextOf(const QString& userText)
{
    return QString::fromLatin1(userText.toUtf8());
}

}  // namespace install

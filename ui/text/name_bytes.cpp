/*
 * Converts names between bytes and text without loss. Decoding takes one valid UTF-8 sequence at a
 * time and turns a byte that starts none into a lone low surrogate; encoding turns those back into
 * single bytes and writes the rest as UTF-8. This rests on strict checking: accepted UTF-8 never
 * yields a lone surrogate, so the two cannot be confused.
 */
#include "ui/text/name_bytes.h"

namespace ui {

namespace {

constexpr char16_t EscapedByteBase = 0xDC00;

// The length of the valid UTF-8 sequence at the start of bytes, or 0 when it is not one.
int utf8SequenceLength(const unsigned char* bytes, int available)
{
    const unsigned char lead = bytes[0];
    int length = 0;
    char32_t lowest = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return 1;
    // C0 and C1 could only begin overlong forms of ASCII, so they are refused as lead bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, lowest = 0x80, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, lowest = 0x800, value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, lowest = 0x10000, value = lead & 0x07;
    } else {
        return 0;
    }
    if (length > available)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((bytes[i] & 0xC0) != 0x80)
            return 0;
        value = value << 6 | (bytes[i] & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 gives 0, below 0x800) and encoded surrogates, which would
    // collide with the escaped bytes.
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < lowest || value > 0x10FFFF || surrogate ? 0 : length;
}

}  // namespace

QString nameFromBytes(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    int i = 0;
    while (i < bytes.size()) {
        const int length = utf8SequenceLength(data + i, bytes.size() - i);
        if (length == 0) {
            // A lone E9 becomes U+DCE9. ASCII never gets here, being valid by itself.
            name.append(QChar(char16_t(EscapedByteBase + data[i])));
            ++i;
        } else {
            name.append(QString::fromUtf8(bytes.constData() + i, length));
            i += length;
        }
    }
    return name;
}

QByteArray nameBytes(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    int i = 0;
    while (i < name.size()) {
        const QChar c = name[i];
        // Pairs are taken first, as their low half may lie in U+DC80 to U+DCFF and would pass for
        // an escaped byte.
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            bytes.append(name.mid(i, 2).toUtf8());
            i += 2;
            continue;
        }
        if (c.unicode() >= EscapedByteBase + 0x80 && c.unicode() <= EscapedByteBase + 0xFF)
            bytes.append(char(c.unicode() - EscapedByteBase));
        else
            bytes.append(QString(c).toUtf8());
        ++i;
    }
    return bytes;
}

}  // namespace ui

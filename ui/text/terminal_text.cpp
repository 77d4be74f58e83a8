/*
 * Walks the text once, gathering printable characters into a run and writing escapes between the
 * runs. Each run is converted to the local encoding before the next escape and at the end, which
 * keeps everything in order.
 */
#include "ui/text/terminal_text.h"

namespace ui {

namespace {

// The text with every control character escaped, and line ends too unless they are kept.
QByteArray escapedText(const QString& text, bool keepLineEnds)
{
    QByteArray out;
    QString plain;
    auto flush = [&out, &plain] {
        out += plain.toLocal8Bit();
        plain.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            // Steps over the low half too, so that the pair is converted whole; a lone half is
            // escaped below.
            plain += text.mid(i++, 2);
        } else if ((keepLineEnds && c == '\n') || (c >= 0x20 && c < 0x7F) || (c > 0x9F && !QChar::isSurrogate(c))) {
            plain += QChar(c);
        } else {
            flush();
            if (c >= 0xDC80 && c <= 0xDCFF)
                out += "\\x" + QByteArray::number(c - 0xDC00, 16).rightJustified(2, '0');
            else if (c < 0x80)
                out += "\\x" + QByteArray::number(c, 16).rightJustified(2, '0');
            else
                out += "\\u" + QByteArray::number(c, 16).rightJustified(4, '0');
        }
    }
    flush();
    return out;
}

}  // namespace

QByteArray terminalText(const QString& text)
{
    return escapedText(text, true);
}

QByteArray terminalLine(const QString& text)
{
    return escapedText(text, false);
}

}  // namespace ui

#include "font/file_tokens.h"

#include <QIODevice>

namespace kit {

bool IsTextSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::optional<QByteArray> TokenReader::next()
{
    char c = 0;
    do {
        if (!device.getChar(&c))
            return std::nullopt;
    } while (IsTextSpace(c));

    QByteArray token;
    token.reserve(MaxTokenLength);
    do {
        if (IsTextSpace(c)) {
            device.ungetChar(c);
            break;
        }
        if (token.size() < MaxTokenLength)
            token.append(c);
    } while (device.getChar(&c));
    return token;
}

}  // namespace kit

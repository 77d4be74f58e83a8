#include "kit/font/file_tokens.h"

#include <QIODevice>

namespace kit {

namespace {

constexpr qint64 BlockSize = 64 * 1024;

}  // namespace

bool TextInput::readBlock()
{
    block = device.read(BlockSize);
    position = 0;
    return !block.isEmpty();
}

std::optional<QByteArray> TokenReader::next()
{
    char c = 0;
    do {
        if (!input.getChar(c))
            return std::nullopt;
    } while (isTextSpace(c));

    char token[MaxTokenLength];
    int length = 0;
    int skipped = 0;
    do {
        if (isTextSpace(c)) {
            input.ungetChar();
            break;
        }
        if (length < MaxTokenLength)
            token[length++] = c;
        else if (++skipped > MaxSkippedLength - MaxTokenLength)
            return std::nullopt;
    } while (input.getChar(c));
    return QByteArray(token, length);
}

}  // namespace kit

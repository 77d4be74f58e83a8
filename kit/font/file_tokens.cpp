/*
 * Cuts a text file into tokens: TokenReader::next pulls characters through TextInput, which calls
 * readBlock when its block is used up.
 */
#include "kit/font/file_tokens.h"

#include <QIODevice>

#include <cstring>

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

const QByteArray* TokenReader::next()
{
    char c = 0;
    do {
        if (!input.getChar(c))
            return nullptr;
    } while (isTextSpace(c));

    char text[MaxTokenLength];
    int length = 0;
    int skipped = 0;
    do {
        if (isTextSpace(c)) {
            input.ungetChar();
            break;
        }
        // The limit counts kept and skipped characters together: 49 kept and 450 skipped make 499,
        // and the 500th ends the reading.
        if (length < MaxTokenLength)
            text[length++] = c;
        else if (++skipped > MaxSkippedLength - MaxTokenLength)
            return nullptr;
    } while (input.getChar(c));
    token.resize(length);
    std::memcpy(token.data(), text, length);
    return &token;
}

}  // namespace kit

#pragma once

#include <QByteArray>

class QIODevice;

namespace kit {

// Hands out a text file's characters one at a time, taking them from the file a large block at
// a time.
class TextInput {
public:
    explicit TextInput(QIODevice& device) : device(device) {}

    // The next character; false at the end of the file or when it cannot be read.
    bool getChar(char& c)
    {
        if (position == block.size() && !readBlock())
            return false;
        c = block.constData()[position++];
        return true;
    }

    // Gives back the character getChar has just handed out.
    void ungetChar() { --position; }

private:
    bool readBlock();

    QIODevice& device;
    QByteArray block;
    int position = 0;
};

// Reads white-space separated tokens from a text file, as the .kcm and .kdm readers do.
// A token is kept in a small buffer: a longer token is cut to its first MaxTokenLength
// characters and the rest of it is skipped, so it still counts as one token. A token longer
// than MaxSkippedLength is no token of these files: reading stops there.
class TokenReader {
public:
    static constexpr int MaxTokenLength = 49;
    static constexpr int MaxSkippedLength = 499;

    explicit TokenReader(TextInput& input) : input(input) { token.reserve(MaxTokenLength); }

    // The next token, held by the reader until the next call; null at the end of the file or
    // when the token is too long. The white space after it is left unread.
    const QByteArray* next();

private:
    TextInput& input;
    QByteArray token;
};

constexpr bool isTextSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace kit

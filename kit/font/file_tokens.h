#pragma once

#include <QByteArray>

#include <optional>

class QIODevice;

namespace kit {

// Reads white-space separated tokens from a text file, as the .kcm and .kdm readers do.
// A token is kept in a small buffer: a longer token is cut to its first MaxTokenLength
// characters and the rest of it is skipped, so it still counts as one token.
class TokenReader {
public:
    static constexpr int MaxTokenLength = 49;

    explicit TokenReader(QIODevice& device) : device(device) {}

    // The next token; nothing at the end of the file. The white space after it is left unread.
    std::optional<QByteArray> next();

private:
    QIODevice& device;
};

bool IsTextSpace(char c);

}  // namespace kit

#pragma once

#include <QString>

#include <optional>

namespace kit {

// Reads one line from standard input without its line end; nothing at the end of the input.
// On a terminal the prompt goes to standard error and the typed characters are not echoed.
std::optional<QString> ReadCodeLine(const char* prompt);

// Whether standard input is a terminal, where a code is typed twice.
bool CodeTypedOnTerminal();

}  // namespace kit

#pragma once

#include <QString>

namespace kit {

// The longest access code taken, in bytes of UTF-8.
constexpr int MaxCodeBytes = 1024;

// One line of standard input without its line end, or why there is none: the input ended
// before any character, the line is longer than MaxCodeBytes (then no more is read), its bytes
// are not UTF-8, or it holds a control character (a NUL, a tab, DEL, ...).
struct CodeLine {
    enum class Outcome { Read, Ended, TooLong, NotUtf8, ControlCharacter };
    Outcome outcome = Outcome::Ended;
    QString text;

    bool operator==(const CodeLine& other) const = default;
};

// Reads one line from standard input. On a terminal the prompt goes to standard error and the
// typed characters are not echoed.
CodeLine readCodeLine(const char* prompt);

// Whether standard input is a terminal, where a code is typed twice.
bool codeTypedOnTerminal();

}  // namespace kit

#include "kit/control/access/code_entry.h"

#include <QByteArray>

#include <termios.h>
#include <unistd.h>

#include <cstdio>

namespace kit {

namespace {

// Turns the terminal's echo off while it lives.
class EchoOff {
public:
    EchoOff()
    {
        if (tcgetattr(STDIN_FILENO, &saved) != 0)
            return;
        termios silent = saved;
        silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent) == 0;
    }
    ~EchoOff()
    {
        if (active)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios saved{};
    bool active = false;
};

// The line's bytes as a code, or why they are none.
CodeLine codeOf(const QByteArray& line)
{
    // With its size: the conversion of the array alone stops at a NUL on Qt 5.
    const QString text = QString::fromUtf8(line.constData(), line.size());
    // Bytes that are not UTF-8 come back as U+FFFD, which is not what they were.
    if (text.toUtf8() != line)
        return {CodeLine::Outcome::NotUtf8, {}};
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return {CodeLine::Outcome::ControlCharacter, {}};
    }
    return {CodeLine::Outcome::Read, text};
}

CodeLine readLine()
{
    QByteArray line;
    int c = 0;
    // One byte more than a code may have, for the carriage return of a Windows line end.
    while ((c = std::getchar()) != EOF && c != '\n') {
        if (line.size() > MaxCodeBytes)
            return {CodeLine::Outcome::TooLong, {}};
        line += char(c);
    }
    if (c == EOF && line.isEmpty())
        return {};
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.size() > MaxCodeBytes)
        return {CodeLine::Outcome::TooLong, {}};
    return codeOf(line);
}

}  // namespace

bool codeTypedOnTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}

CodeLine readCodeLine(const char* prompt)
{
    if (!codeTypedOnTerminal())
        return readLine();
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    EchoOff silent;
    auto line = readLine();
    std::fputs("\n", stderr);
    return line;
}

}  // namespace kit

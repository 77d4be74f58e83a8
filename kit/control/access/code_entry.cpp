#include "code_entry.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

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

std::optional<QString> readLine()
{
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

}  // namespace

bool CodeTypedOnTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}

std::optional<QString> ReadCodeLine(const char* prompt)
{
    if (!CodeTypedOnTerminal())
        return readLine();
    std::fputs(prompt, stderr);
    std::fflush(stderr);
    EchoOff silent;
    auto line = readLine();
    std::fputs("\n", stderr);
    return line;
}

}  // namespace kit

/*
 * Answers the program's dialogs on a terminal. Messages and prompts go to standard error and
 * replies come from standard input, which leaves standard output to the program's results. The
 * file name questions are plain calls of input with their own prompt, so they share its rules for
 * empty and ended input.
 */
#include "ui/console_dialogs.h"

#include "ui/text/terminal_text.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <QCoreApplication>

namespace ui {

namespace {

QString typeLabel(MessageType type)
{
    switch (type) {
    case MessageType::Error:
        return QCoreApplication::translate("ui::ConsoleDialogs", "Error");
    case MessageType::Warning:
        return QCoreApplication::translate("ui::ConsoleDialogs", "Warning");
    case MessageType::Information:
        return QCoreApplication::translate("ui::ConsoleDialogs", "Information");
    case MessageType::Confirmation:
        return QCoreApplication::translate("ui::ConsoleDialogs", "Confirm");
    case MessageType::Plain:
        return QCoreApplication::translate("ui::ConsoleDialogs", "Message");
    }
    // Reached only by a value outside the enumerators.
    return QString();
}

bool interactive()
{
    // Both ends matter: the prompt must be seen on standard error and the reply typed on standard
    // input. Redirecting standard output alone still leaves questions possible.
    return isatty(STDIN_FILENO) && isatty(STDERR_FILENO);
}

std::optional<std::string> readLine()
{
    std::string line;
    // A last line without a newline is still returned; nothing means that no characters were left
    // to read.
    if (!std::getline(std::cin, line))
        return std::nullopt;
    return line;
}

}  // namespace

Answer ConsoleDialogs::message(MessageType type, const QString& caption, const QString& text, Buttons buttons)
{
    std::fprintf(stderr, "%s%s%s: %s\n", terminalText(caption).constData(), caption.isEmpty() ? "" : " ",
                 terminalText(typeLabel(type)).constData(), terminalText(text).constData());
    // The answer given without asking, for a lone OK button or when nobody can reply.
    const Answer first = buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    if (buttons == Buttons::Ok || !interactive())
        return first;
    std::fprintf(stderr, buttons == Buttons::YesNo ? "[y/n] " : "[ok/cancel] ");
    const auto line = readLine();
    // End of input at a prompt counts as a refusal, unlike the unattended case above, which goes
    // on.
    if (!line)
        return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    // Only the first character counts, and the same letters serve both questions: "yes" and "ok"
    // accept, while an empty line or " yes" with a leading space refuses.
    const bool yes =
        !line->empty() && ((*line)[0] == 'y' || (*line)[0] == 'Y' || (*line)[0] == 'o' || (*line)[0] == 'O');
    if (buttons == Buttons::YesNo)
        return yes ? Answer::Yes : Answer::No;
    return yes ? Answer::Ok : Answer::Cancel;
}

std::optional<QString> ConsoleDialogs::input(const QString& caption, const QString& prompt, const QString& initial,
                                             bool masked)
{
    if (!interactive())
        return std::nullopt;
    std::fprintf(stderr, "%s: %s ", terminalText(caption).constData(), terminalText(prompt).constData());
    // getpass reads without echo and returns a static buffer, copied here into the QString. An
    // empty masked entry stays empty instead of taking the initial value.
    if (masked)
        return QString::fromLocal8Bit(getpass(""));
    const auto line = readLine();
    if (!line)
        return std::nullopt;
    // An empty line accepts the initial value; only end of input cancels.
    return line->empty() ? initial : QString::fromLocal8Bit(line->c_str());
}

std::optional<QString> ConsoleDialogs::openFileName(const QString& caption, const QString&, const QString& initialFile)
{
    return input(caption, QCoreApplication::translate("ui::ConsoleDialogs", "file to open:"), initialFile, false);
}

std::optional<QString> ConsoleDialogs::saveFileName(const QString& caption, const QString&, const QString& initialFile)
{
    return input(caption, QCoreApplication::translate("ui::ConsoleDialogs", "file to save:"), initialFile, false);
}

}  // namespace ui

/*
 * Turns the command table into QCommandLineOption lists and help texts. The option lists serve two
 * ends: everyOption feeds the parsing of a line whose command is not known yet, while
 * commonOptions and optionsOf also supply the options shown in the help. Both helpText functions
 * compose a description, register the positional arguments, and finish in help, which adds the
 * options and asks ProgramCommandLine for the text. Table words are translated here, at the time
 * they are used.
 */
#include "tools/krt2910ctl/ctl_command_line.h"

#include "ui/text/program_command_line.h"

#include <QCoreApplication>

namespace ctl {

namespace {

const char program[] = "krt2910ctl";
// The width of a terminal's line that the help keeps within, as Qt's part of it does.
constexpr int helpWidth = 79;

// The words in lines of at most helpWidth columns, the first starting with firstIndent blanks
// and the others with indent.
QString wrapped(const QStringList& words, int firstIndent, int indent)
{
    QString lines;
    QString line(firstIndent, ' ');
    bool lineHasWords = false;
    for (const QString& word : words) {
        // The 1 is the blank before the word: after 70 columns a word of 8 still fits (79), one of
        // 9 starts a new line. A word too long for any line stands alone and runs over the width,
        // because a line without words is never broken.
        if (lineHasWords && line.size() + 1 + word.size() > helpWidth) {
            lines += line + '\n';
            line = QString(indent, ' ');
            lineHasWords = false;
        }
        line += (lineHasWords ? " " : "") + word;
        lineHasWords = true;
    }
    return lines + line;
}

// An empty value name makes Qt treat the option as a switch. Being required is only told in the
// description, since QCommandLineParser has no such notion; takeFileAndOut enforces it.
QCommandLineOption optionOf(const CommandOption& option)
{
    const QString description = translated(option.description);
    return QCommandLineOption(
        option.name,
        option.required ? QCoreApplication::translate("ctl::Help", "%1 Required.").arg(description) : description,
        option.valueName);
}

// The command as the list of commands shows it: its operands, then its options, the optional
// ones in brackets; an option with its value is one word.
QStringList synopsis(const CommandEntry& command)
{
    // For font-export the words are "font-export", "FILE.kcm", "--out SHEET.png" and "[--scale
    // N]". Keeping an option and its value in one word stops wrapped from parting them.
    QStringList words{command.name};
    for (const CommandOperand& operand : command.operands)
        words << operand.name;
    for (const CommandOption& option : command.options) {
        QString word = QString("--") + option.name;
        if (*option.valueName)
            word += QString(" ") + option.valueName;
        words << (option.required ? word : "[" + word + "]");
    }
    return words;
}

// "  SYNOPSIS   summary", or the summary on a line of its own under a long synopsis.
QString commandList()
{
    QString list;
    for (const CommandEntry& command : commandTable()) {
        const QStringList words = synopsis(command);
        const QString line = words.join(' ');
        const QString summary = translated(command.summary);
        // Padding to 28 after two blanks starts the summaries in column 31 and leaves at least
        // three blanks before them. "upload-display FILE.kdm" has 23 characters and fits;
        // "upload-font FILE.kcm [--codes LIST]" has 35 and puts its summary on the next line.
        list += line.size() < 26 ? QString("  %1%2\n").arg(line, -28).arg(summary)
                                 : QString("%1\n      %2\n").arg(wrapped(words, 2, 4), summary);
    }
    return list;
}

QString help(ui::ProgramCommandLine& line, const QList<QCommandLineOption>& options)
{
    line.parser.addOptions(options);
    return line.helpText();
}

}  // namespace

QList<QCommandLineOption> commonOptions(bool onLink)
{
    QList<QCommandLineOption> options;
    if (onLink) {
        options << QCommandLineOption(
            "port",
            QCoreApplication::translate("ctl::Help",
                                        "The kit's port: a name under /dev (ttyUSB0) or a path; without it every "
                                        "serial port is tried, then those of KRT2910_PORTS (colon-separated)."),
            "NAME");
    }
    options << QCommandLineOption(
        {"v", "verbose"},
        QCoreApplication::translate("ctl::Help",
                                    "After an error, print the kit program's whole message with its check-list."));
    return options + ui::ProgramCommandLine::helpAndVersionOptions();
}

// The command's own options come first, and the help lists them in that order.
QList<QCommandLineOption> optionsOf(const CommandEntry& command)
{
    QList<QCommandLineOption> options;
    for (const CommandOption& option : command.options)
        options << optionOf(option);
    return options + commonOptions(command.onLink);
}

QList<QCommandLineOption> everyOption()
{
    QList<QCommandLineOption> options = commonOptions(true);
    QStringList names;
    for (const CommandEntry& command : commandTable()) {
        for (const CommandOption& option : command.options) {
            // Names such as out, scale and font occur in several commands, but the parser refuses
            // a name it already has, so the first command's option stands for all of them.
            // Commands sharing a name must therefore agree on whether it takes a value. The common
            // options are not in names, so a command must not reuse one of theirs.
            if (!names.contains(option.name))
                options << optionOf(option);
            names << option.name;
        }
    }
    return options;
}

QString helpText()
{
    ui::ProgramCommandLine line(
        program, KRT2910_VERSION,
        QCoreApplication::translate("ctl::Help",
                                    "Talks to the KRT2910 evaluation kit over its serial link, and draws and makes\n"
                                    "the chip's screens and fonts.\n"
                                    "\n"
                                    "Commands:\n"
                                    "%1\n"
                                    "'krt2910ctl COMMAND --help' tells the command's arguments and options.\n"
                                    "Options may come before or after the command; -- ends them.\n"
                                    "\n"
                                    "Exit status:\n"
                                    "  0  success\n"
                                    "  1  the kit did not answer, or refused what it was sent\n"
                                    "  2  usage error\n"
                                    "  3  the port or a file could not be opened, read or written\n"
                                    "  128 + N  ended by signal N: SIGINT 130, SIGTERM 143, SIGHUP 129; upload-font\n"
                                    "     first finishes the glyph in flight and gives VM0 its value back, unless a\n"
                                    "     second signal comes")
            .arg(commandList()));
    line.parser.addPositionalArgument(
        "COMMAND", QCoreApplication::translate("ctl::Help", "The command to run, from the list above."));
    line.parser.addPositionalArgument(
        "ARGUMENTS", QCoreApplication::translate("ctl::Help", "The command's arguments and options."), "[ARGUMENTS]");
    // Shows --port as well, although only the commands that talk to the kit accept it.
    return help(line, commonOptions(true));
}

QString helpText(const CommandEntry& command)
{
    QString description = translated(command.summary);
    // Summaries are written for the command list, in lower case and without a full stop; this
    // makes a sentence of one. The summary must not be empty.
    description[0] = description[0].toUpper();
    description += '.';
    // Notes may be absent, which the table marks with an empty source string, not a null pointer.
    if (*command.notes.source)
        description += '\n' + wrapped(translated(command.notes).split(' '), 0, 0);
    ui::ProgramCommandLine line(QString("%1 %2").arg(program, command.name), KRT2910_VERSION, description);
    for (const CommandOperand& operand : command.operands)
        line.parser.addPositionalArgument(operand.name, translated(operand.description));
    return help(line, optionsOf(command));
}

}  // namespace ctl

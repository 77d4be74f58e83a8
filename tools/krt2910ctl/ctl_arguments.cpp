/*
 * Turns the words of the command line into a Request or one error message. The line is read with
 * the options of every command at once, because options may stand before the command.
 * parseArguments then finds the command, refuses options that do not belong to it, and hands the
 * remaining words to the command's take function, which checks them and fills in the rest of the
 * request.
 */
#include "tools/krt2910ctl/ctl_arguments.h"

#include "tools/krt2910ctl/ctl_command_line.h"
#include "tools/krt2910ctl/ctl_command_table.h"
#include "ui/text/program_command_line.h"

#include <QCommandLineParser>

namespace ctl {

namespace {

ParsedArguments wrong(const QString& error)
{
    return {std::nullopt, error};
}

// The program's own switches may be repeated; every other option is given once, and with a
// value when it takes one.
std::optional<QString> valueProblem(const QCommandLineParser& parser, const QList<QCommandLineOption>& options)
{
    const QStringList repeatable{"v", "verbose", "h", "help", "version"};
    const QStringList given = parser.optionNames();
    for (const QString& name : given) {
        if (repeatable.contains(name))
            continue;
        if (given.count(name) > 1)
            return "--" + name + ": given twice";
        // The parser accepts "--out=" with nothing after the sign, so an empty value is caught
        // here; a switch such as ntsc has no value name and passes.
        for (const QCommandLineOption& option : options) {
            if (option.names().contains(name) && !option.valueName().isEmpty() && parser.value(name).isEmpty())
                return "--" + name + ": needs a value";
        }
    }
    return std::nullopt;
}

}  // namespace

ParsedArguments parseArguments(const QStringList& arguments)
{
    const QList<QCommandLineOption> options = everyOption();
    QCommandLineParser parser;
    parser.addOptions(options);
    // QCommandLineParser skips the first entry as the program's name, so one is put in front.
    const QStringList line = QStringList{"krt2910ctl"} + arguments;
    if (!parser.parse(line))
        return wrong(ui::optionProblem(parser, options, line));
    if (const auto problem = valueProblem(parser, options))
        return wrong(*problem);
    Request request;
    const QStringList words = parser.positionalArguments();
    request.help = parser.isSet("help");
    request.version = parser.isSet("version");
    request.verbose = parser.isSet("verbose");
    if (!words.isEmpty())
        request.command = findCommand(words.front());
    // Answered before the command is checked: with --help, an unknown word just leaves the command
    // null, which stands for the program's own help.
    if (request.help || request.version)
        return {request, QString()};
    if (words.isEmpty())
        return wrong("no command given");
    if (!request.command)
        return wrong(words.front() + ": unknown command");
    const QString name = request.command->name;
    for (const QString& option : parser.optionNames()) {
        if (option == "port" && request.command->onLink)
            request.port = parser.value(option);
        else if (const CommandOption* own = findOption(*request.command, option))
            request.options.insert(option, *own->valueName ? parser.value(option) : QString());
        else if (option != "v" && option != "verbose")
            return wrong(QString("%1: --%2 does not apply").arg(name, option));
    }
    // Comes last, since the take functions read request.command and request.options.
    if (const auto problem = request.command->take(words.mid(1), request))
        return wrong(name + ": " + *problem);
    return {request, QString()};
}

}  // namespace ctl

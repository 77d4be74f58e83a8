/*
 * Turns the command line into a Request or an error text, in two passes. The first sorts the
 * arguments into words and option values with the help of the option table. The second finds the
 * command from the first word, checks the options against it and gives it the remaining words.
 * Options may stand before the command, which is why they cannot be judged in the first pass.
 */
#include "ctl_arguments.h"

#include "ctl_command_table.h"

#include <algorithm>

namespace ctl {

namespace {

bool takes(const CommandEntry& command, const QString& option)
{
    return std::any_of(command.options.begin(), command.options.end(),
                       [&option](const CommandOption& known) { return option == known.name; });
}

// An error never comes with a request; a successful parse has a request and an empty error.
ParsedArguments wrong(const QString& error)
{
    return {std::nullopt, error};
}

}  // namespace

ParsedArguments ParseArguments(const QStringList& arguments)
{
    Request request;
    QStringList words;
    QMap<QString, QString> values;
    bool optionsEnded = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A lone dash is a word, and after "--" everything is, even "--help".
        if (optionsEnded || !argument.startsWith('-') || argument == "-") {
            words << argument;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            request.help = true;
        } else if (argument == "--version") {
            request.version = true;
        } else if (argument == "--verbose" || argument == "-v") {
            request.verbose = true;
        } else {
            const int equals = argument.indexOf('=');
            // Without an equals sign the index is -1, for which left returns the whole argument.
            const QString option = argument.left(equals);
            const CommandOption* known = option.startsWith("--") ? FindOption(option.mid(2)) : nullptr;
            if (!known)
                return wrong(option + ": unknown option");
            // Both spellings share one key, so "--port a --port=b" is refused.
            if (values.contains(known->name))
                return wrong(option + ": given twice");
            QString value;
            if (!known->takesValue && equals >= 0)
                return wrong(option + ": takes no value");
            // A value after the equals sign comes first; otherwise the next argument is used up,
            // whatever it starts with.
            if (known->takesValue && equals >= 0)
                value = argument.mid(equals + 1);
            else if (known->takesValue && i + 1 < arguments.size())
                value = arguments[++i];
            // Both "--port=" and a "--port" at the very end arrive here with an empty value.
            if (known->takesValue && value.isEmpty())
                return wrong(option + ": needs a value");
            values.insert(known->name, value);
        }
    }
    // Help and version need no command, so they are answered before one is looked up; a wrong
    // option has already ended the parse.
    if (request.help || request.version)
        return {request, QString()};
    if (words.isEmpty())
        return wrong("no command given");
    request.command = FindCommand(words.front());
    if (!request.command)
        return wrong(words.front() + ": unknown command");
    const QString name = request.command->name;
    for (auto value = values.cbegin(); value != values.cend(); ++value) {
        if (value.key() == "port" && request.command->onLink)
            request.port = value.value();
        else if (takes(*request.command, value.key()))
            request.options.insert(value.key(), value.value());
        else
            return wrong(QString("%1: --%2 does not apply").arg(name, value.key()));
    }
    // This comes last so that the command finds the port and options already in the request.
    if (const auto problem = request.command->take(words.mid(1), request))
        return wrong(name + ": " + *problem);
    return {request, QString()};
}

}  // namespace ctl

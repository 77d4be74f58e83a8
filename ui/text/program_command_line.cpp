/*
 * Wraps a parser that the caller fills with options, and turns its result into a go-ahead or an
 * exit status: 0 after help or version, 2 after an error. A refused line goes through
 * optionProblem, which words the cause, and then fail, which prints it. optionProblem needs a
 * parser that has already read the same arguments, since it asks it for unknown names and error
 * text.
 */
#include "ui/text/program_command_line.h"

#include "ui/text/terminal_text.h"

#include <QCoreApplication>

#include <cstdio>

namespace ui {

ProgramCommandLine::ProgramCommandLine(const QString& program, const QString& version, const QString& description)
    : program(program), version(version)
{
    parser.setApplicationDescription(description);
}

std::optional<int> ProgramCommandLine::parse(const QStringList& arguments)
{
    // The caller's own options must be in the parser by now. A second call would add the same
    // names again, which the parser refuses with a warning.
    parser.addOptions(helpAndVersionOptions());
    if (!parser.parse(arguments))
        return fail(optionProblem(parser, {}, arguments));
    // Looked at only once the whole line has parsed, so an unknown option beats --help, and --help
    // beats --version.
    if (parser.isSet("help")) {
        std::printf("%s", qPrintable(helpText()));
        return 0;
    }
    if (parser.isSet("version")) {
        std::printf("%s %s\n", qPrintable(program), qPrintable(version));
        return 0;
    }
    return std::nullopt;
}

int ProgramCommandLine::fail(const QString& what) const
{
    // The text may quote the user's arguments, so it is escaped; an ESC character prints as \x1b.
    std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(program), terminalText(what).constData(),
                 qPrintable(QCoreApplication::translate("ui::ProgramCommandLine", "Try '%1 --help'.").arg(program)));
    return 2;
}

QString ProgramCommandLine::helpText() const
{
    QString help = parser.helpText();
    // Qt's own words, translated with Qt.
    const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1").arg(QString());
    // Filling in an empty name leaves just the translated words before it, so the match works in
    // any language. Help that does not begin with them is returned unchanged.
    if (help.startsWith(usage)) {
        const int end = help.indexOf(' ', usage.size());
        help.replace(usage.size(), end - usage.size(), program);
    }
    return help;
}

QList<QCommandLineOption> ProgramCommandLine::helpAndVersionOptions()
{
    return {
        {{"h", "help"}, QCoreApplication::translate("ui::ProgramCommandLine", "Print this help and exit.")},
        {"version", QCoreApplication::translate("ui::ProgramCommandLine", "Print the version and exit.")},
    };
}

namespace {

QString dashed(const QString& name)
{
    // "x" becomes "-x" and "size" becomes "--size".
    return (name.size() == 1 ? "-" : "--") + name;
}

}  // namespace

QString optionProblem(const QCommandLineParser& parser, const QList<QCommandLineOption>& options,
                      const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
        return QCoreApplication::translate("ui::ProgramCommandLine", "%1: unknown option").arg(dashed(unknown.front()));
    // An option takes the next argument as its value, whatever it is, so only the last argument
    // can lack one. The parser's own text is the last resort.
    const int end = arguments.contains("--") ? arguments.indexOf("--") : arguments.size();
    // Starts at 1 to pass over the program's name, and stops at "--", after which nothing is an
    // option.
    for (int i = 1; i < end; ++i) {
        const QString& argument = arguments[i];
        if (!argument.startsWith("--") || !argument.contains('='))
            continue;
        // "--quiet=yes" gives "quiet". An option with an empty value name is one that takes no
        // value.
        const QString name = argument.mid(2).section('=', 0, 0);
        for (const QCommandLineOption& option : options) {
            if (option.names().contains(name) && option.valueName().isEmpty())
                return QCoreApplication::translate("ui::ProgramCommandLine", "%1: takes no value").arg("--" + name);
        }
    }
    if (end == arguments.size() && arguments.size() > 1 && arguments.back().startsWith('-'))
        return QCoreApplication::translate("ui::ProgramCommandLine", "%1: needs a value").arg(arguments.back());
    return parser.errorText();
}

}  // namespace ui

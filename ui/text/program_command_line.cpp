#include "program_command_line.h"

#include "terminal_text.h"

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
    parser.addOptions({
        {{"h", "help"}, QCoreApplication::translate("ui::ProgramCommandLine", "Print this help and exit.")},
        {"version", QCoreApplication::translate("ui::ProgramCommandLine", "Print the version and exit.")},
    });
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            return fail(parser.errorText());
        return fail(QCoreApplication::translate("ui::ProgramCommandLine", "%1: unknown option")
                        .arg((unknown.front().size() == 1 ? "-" : "--") + unknown.front()));
    }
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
    std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(program), TerminalText(what).constData(),
                 qPrintable(QCoreApplication::translate("ui::ProgramCommandLine", "Try '%1 --help'.").arg(program)));
    return 2;
}

QString ProgramCommandLine::helpText() const
{
    QString help = parser.helpText();
    // Qt's own words, translated with Qt.
    const QString usage = QCoreApplication::translate("QCommandLineParser", "Usage: %1").arg(QString());
    if (help.startsWith(usage)) {
        const int end = help.indexOf(' ', usage.size());
        help.replace(usage.size(), end - usage.size(), program);
    }
    return help;
}

}  // namespace ui

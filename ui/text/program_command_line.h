#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace ui {

// A program's command line, read by QCommandLineParser with -h/--help and --version added after
// the program's own options. Help and version go to standard output; a wrong line is told on
// standard error as "PROGRAM: what" and "Try 'PROGRAM --help'.", with status 2.
class ProgramCommandLine {
public:
    ProgramCommandLine(const QString& program, const QString& version, const QString& description);

    QCommandLineParser parser;

    // Reads the arguments (the program's name first). Nothing when the program is to go on;
    // otherwise the status it ends with, the help, the version or the error printed. An option
    // that is not the program's is told as "--name: unknown option".
    std::optional<int> parse(const QStringList& arguments);

    // Tells a wrong line; returns 2.
    int fail(const QString& what) const;

    // The parser's help, with the program's name in its usage line instead of the path it was
    // started by.
    QString helpText() const;

    // -h/--help and --version, as every program takes them.
    static QList<QCommandLineOption> helpAndVersionOptions();

private:
    QString program;
    QString version;
};

// What is wrong with the arguments (the program's name first) a parser refused, as
// "--name: reason": an unknown option, an option that takes a value ending the line, or a value
// given to one of the options that take none.
QString optionProblem(const QCommandLineParser& parser, const QList<QCommandLineOption>& options,
                      const QStringList& arguments);

}  // namespace ui

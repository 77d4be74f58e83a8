/*
 * Formats the tool's failures, warnings and output lines. Diagnostics go to standard error through
 * ui::terminalText, while printLine writes to standard output in the local encoding, so results
 * can be piped apart from errors.
 */
#include "tools/krt2910ctl/ctl_report.h"

#include "ui/text/terminal_text.h"

#include <cstdio>

namespace ctl {

QString Failure::line() const
{
    // With what "a.scr" and reason "not found" this gives "a.scr: not found".
    return what.isEmpty() ? reason : what + ": " + reason;
}

int Fail(const Request& request, const Failure& failure)
{
    for (const QString& line : failure.earlierLines)
        std::fprintf(stderr, "krt2910ctl: %s\n", ui::terminalText(line).constData());
    std::fprintf(stderr, "krt2910ctl: %s\n", ui::terminalText(failure.line()).constData());
    if (request.verbose && !failure.fullMessage.isEmpty())
        std::fprintf(stderr, "%s\n", ui::terminalText(failure.fullMessage).constData());
    return failure.status;
}

int Fail(const Request& request, ExitStatus status, const QString& what, const QString& reason,
         const QString& fullMessage)
{
    // The empty braces are earlierLines: this form tells a single failure.
    return Fail(request, Failure{status, what, reason, fullMessage, {}});
}

void Warn(const QString& what, const QString& text)
{
    std::fprintf(stderr, "krt2910ctl: %s: %s\n", ui::terminalText(what).constData(),
                 ui::terminalText(text).constData());
}

void printLine(const QString& text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    // Standard output to a pipe is usually buffered in blocks; flushing delivers each line at
    // once.
    std::fflush(stdout);
}

}  // namespace ctl

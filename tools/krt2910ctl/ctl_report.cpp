#include "ctl_report.h"

#include "terminal_text.h"

#include <cstdio>

namespace ctl {

int Fail(const Request& request, ExitStatus status, const QString& what, const QString& reason,
         const QString& fullMessage)
{
    const QString line = what.isEmpty() ? reason : what + ": " + reason;
    std::fprintf(stderr, "krt2910ctl: %s\n", ui::TerminalText(line).constData());
    if (request.verbose && !fullMessage.isEmpty())
        std::fprintf(stderr, "%s\n", ui::TerminalText(fullMessage).constData());
    return status;
}

void Warn(const QString& what, const QString& text)
{
    std::fprintf(stderr, "krt2910ctl: %s: %s\n", ui::TerminalText(what).constData(), ui::TerminalText(text).constData());
}

void PrintLine(const QString& text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

}  // namespace ctl

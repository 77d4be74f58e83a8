/*
 * Swaps the first word after "Usage: ", so "Usage: ./bin/tool [options]" becomes "Usage: tool
 * [options]"; help that starts otherwise is returned unchanged.
 */
#include "command_line_help.h"

namespace ui {

QString CommandLineHelp(const QCommandLineParser& parser, const QString& programName)
{
    QString help = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    if (help.startsWith(usage)) {
        const int end = help.indexOf(' ', usage.size());
        help.replace(usage.size(), end - usage.size(), programName);
    }
    return help;
}

}  // namespace ui

/*
 * Prints a write failure when its reason differs from the outcome before it.
 */
#include "kitsim/failed_write_report.h"

#include "ui/text/terminal_text.h"

#include <QCoreApplication>

#include <cstdio>

namespace kitsim {

FailedWriteReport::FailedWriteReport(QString output, QString name) : what(std::move(output)), path(std::move(name))
{
}

void FailedWriteReport::take(const std::optional<QString>& problem)
{
    // Outcomes may come from more than one thread.
    std::lock_guard lock(mutex);
    if (problem && problem != told) {
        const QString text =
            QCoreApplication::translate("kitsim::Main", "%1 cannot be written to %2: %3").arg(what, path, *problem);
        std::fprintf(stderr, "krt2910-kitsim: %s\n", ui::terminalText(text).constData());
        std::fflush(stderr);
    }
    // Stored on success too: after failure, success, failure with one reason, the second failure
    // is told again.
    told = problem;
}

}  // namespace kitsim

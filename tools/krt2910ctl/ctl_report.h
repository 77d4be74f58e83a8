#pragma once

#include "tools/krt2910ctl/ctl_arguments.h"

#include <QString>
#include <QStringList>

namespace ctl {

// The exit statuses of krt2910ctl.
enum ExitStatus : int {
    Success = 0,
    // The kit did not answer, or refused what it was sent.
    LinkFailure = 1,
    UsageError = 2,
    // The port or a file could not be opened or read.
    CannotOpen = 3,
};

// A failure as krt2910ctl tells it: "what: reason", after the lines of the failures that led to
// it (ports that would not open), and the kit program's whole message for --verbose.
struct Failure {
    ExitStatus status = LinkFailure;
    QString what;
    QString reason;
    QString fullMessage;
    QStringList earlierLines;

    // "what: reason", or the reason alone when nothing is named.
    QString line() const;
};

// Tells the failure: each earlier line, then its own line and its whole message as Fail below.
// Returns its status.
int Fail(const Request& request, const Failure& failure);

// Prints an error as one line "krt2910ctl: what: reason" on standard error, followed under
// --verbose by the kit program's whole message for it, both escaped for the terminal. Returns
// the status.
int Fail(const Request& request, ExitStatus status, const QString& what, const QString& reason,
         const QString& fullMessage = QString());

// A warning as one line "krt2910ctl: what: text" on standard error, escaped for the terminal.
void Warn(const QString& what, const QString& text);

// One line on standard output.
void printLine(const QString& text);

}  // namespace ctl

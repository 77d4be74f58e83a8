/*
 * Checks the exact bytes that Qt's messages leave on standard error. standardErrorOf forks a child
 * that redirects its standard error into a pipe, installs the handler and logs, while the parent
 * collects the bytes until the pipe closes. The fork keeps both the handler and the redirection
 * out of the test process, so one test cannot influence the next.
 */
#include "ui/text/qt_messages.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(imageNotes, "test.imageio")

// What a process writes on standard error once it has the handler and the messages are given.
template <typename Messages>
QByteArray standardErrorOf(ui::QtNotes notes, Messages messages)
{
    int ends[2];
    if (::pipe(ends) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(ends[1], STDERR_FILENO);
        ui::installQtMessageHandler(notes);
        messages();
        ::_exit(0);
    }
    ::close(ends[1]);
    // The parent's own write end must be closed by now, or read would never report the end.
    QByteArray written;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        written.append(buffer, int(n));
    ::close(ends[0]);
    // Waiting comes after reading: a child blocked on a full pipe could not exit.
    int status = 0;
    ::waitpid(child, &status, 0);
    return written;
}

TEST(UiQtMessages, EachMessageIsOneLineWithItsControlsEscaped)
{
    const QByteArray written = standardErrorOf(ui::QtNotes::Shown, [] {
        qCWarning(imageNotes, "libpng warning: iCCP: profile '%s': too short", "\x1B]2;owned\x07\nforged line");
        // The literal is split because a hex escape takes every hex digit after it, so 31 would
        // join \x9B.
        qDebug("plain text \xC2\x9B"
               "31m");
    });
    EXPECT_EQ(written.toStdString(),
              "test.imageio: libpng warning: iCCP: profile '\\x1b]2;owned\\x07\\x0aforged line': too short\n"
              "plain text \\u009b31m\n");
}

TEST(UiQtMessages, HiddenNotesLeaveOnlyCriticalMessages)
{
    const QByteArray written = standardErrorOf(ui::QtNotes::Hidden, [] {
        qWarning("libpng error: Read Error");
        qCWarning(imageNotes, "libpng warning: iCCP: too short");
        qDebug("progress");
        qInfo("information");
        qCritical("out of \x1B[1mmemory");
    });
    EXPECT_EQ(written.toStdString(), "out of \\x1b[1mmemory\n");
}

}  // namespace

/*
 * Filters Qt's messages by type, formats and escapes each one, and writes it to standard error at
 * once.
 */
#include "qt_messages.h"

#include "terminal_text.h"

#include <QString>

#include <cstdio>

namespace ui {

namespace {

// Kept at file level because Qt's handler is a plain function that can carry no state.
QtNotes notesWritten = QtNotes::Shown;

void WriteQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (notesWritten == QtNotes::Hidden && type != QtCriticalMsg && type != QtFatalMsg)
        return;
    // The line end is added after escaping, which would otherwise turn it into \x0a.
    const QByteArray line = TerminalLine(qFormatLogMessage(type, context, message)) + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

void InstallQtMessageHandler(QtNotes notes)
{
    // Set before installing, so the first message already follows the choice.
    notesWritten = notes;
    qInstallMessageHandler(&WriteQtMessage);
}

}  // namespace ui

/*
 * Sends Qt's messages to standard error through one handler, filtered by a setting shared by the
 * whole process.
 */
#include "ui/text/qt_messages.h"

#include "ui/text/terminal_text.h"

#include <QString>

#include <cstdio>

namespace ui {

namespace {

QtNotes notesWritten = QtNotes::Shown;

void writeQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (notesWritten == QtNotes::Hidden && type != QtCriticalMsg && type != QtFatalMsg)
        return;
    // The line end is added after escaping, so it is the only real one written.
    const QByteArray line = terminalLine(qFormatLogMessage(type, context, message)) + '\n';
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

void installQtMessageHandler(QtNotes notes)
{
    // Set before the handler is installed, so its first message already meets the chosen filter.
    notesWritten = notes;
    qInstallMessageHandler(&writeQtMessage);
}

}  // namespace ui

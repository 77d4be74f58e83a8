/*
 * While a WindowSystemStart lives, Qt's messages are held back. A fatal one in that time ends the
 * process with status 2 and a plain explanation about the display in place of the held messages;
 * otherwise the destructor restores the earlier handler and replays them through it in order. The
 * state is global because a Qt message handler is a plain function, so only one such object may
 * live at a time.
 */
#include "ui/window_system_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ui {

namespace {

// A message of Qt's, kept with copies of its context's texts.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Only the pointer is kept, so the program's name must outlive the object.
const char* startingProgram = nullptr;
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;

// A context's text as it was given: null when there was none.
const char* givenText(const QByteArray& text)
{
    return text.isNull() ? nullptr : text.constData();
}

void endWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        heldMessages.push_back({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty())
        std::fprintf(stderr,
                     "%s needs a graphical display, and DISPLAY is not set.\n"
                     "Start it from a desktop session (or set DISPLAY).\n",
                     startingProgram);
    else
        std::fprintf(stderr, "%s cannot open its window on the display %s.\n", startingProgram,
                     (display.isEmpty() ? wayland : display).constData());
    std::fflush(stderr);
    // Leaves without running destructors or exit handlers; returning from a fatal message would
    // let Qt abort.
    std::_Exit(2);
}

}  // namespace

WindowSystemStart::WindowSystemStart(const char* program)
{
    startingProgram = program;
    previousHandler = qInstallMessageHandler(endWithoutDisplay);
}

WindowSystemStart::~WindowSystemStart()
{
    // Restored before the replay, so that a message raised meanwhile is not added to the list
    // being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(givenText(message.file), message.line, givenText(message.function),
                                         givenText(message.category));
        previousHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}

}  // namespace ui

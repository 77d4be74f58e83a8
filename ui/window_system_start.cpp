#include "window_system_start.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace ui {

namespace {

const char* startingProgram = nullptr;
QtMessageHandler previousHandler = nullptr;

void endWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        previousHandler(type, context, text);
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty())
        std::fprintf(stderr, "%s needs a graphical display, and DISPLAY is not set.\n"
                             "Start it from a desktop session (or set DISPLAY).\n", startingProgram);
    else
        std::fprintf(stderr, "%s cannot open its window on the display %s.\n", startingProgram,
                     (display.isEmpty() ? wayland : display).constData());
    std::fflush(stderr);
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
    qInstallMessageHandler(previousHandler);
}

}  // namespace ui

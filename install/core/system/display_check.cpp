/*
 * Decides from the arguments and environment values it is given whether a start would fail for
 * want of a display, and returns the message to show. It reads no environment itself.
 */
#include "install/core/system/display_check.h"

#include <QCoreApplication>

namespace install {

std::optional<QString> missingDisplayMessage(const QList<QByteArray>& arguments, const QByteArray& platform,
                                             const QByteArray& display, const QByteArray& waylandDisplay)
{
    for (const QByteArray& argument : arguments) {
        for (const char* option : {"platform", "display"}) {
            // An explicit option overrides the defaults judged below, so no message is given.
            if (argument == QByteArray("-") + option || argument == QByteArray("--") + option)
                return std::nullopt;
        }
    }
    // An empty platform counts as X11 only without a Wayland display. "wayland;xcb" does not begin
    // with "xcb", so it gets no message even when DISPLAY is empty.
    const bool x11 = platform.startsWith("xcb") || (platform.isEmpty() && waylandDisplay.isEmpty());
    if (!x11 || !display.isEmpty())
        return std::nullopt;
    return QCoreApplication::translate("install::System", "Install needs a graphical display, and DISPLAY is not set.\n"
                                                          "Start it from a desktop session (or set DISPLAY).");
}

}  // namespace install

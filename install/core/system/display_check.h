#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace install {

// Why the window system cannot start: the default platform chosen (no QT_QPA_PLATFORM and no
// -platform or -display option) while neither DISPLAY nor WAYLAND_DISPLAY is set, or X11 chosen
// while DISPLAY is unset. Nothing when a display may be there; the platform then reports its own
// errors.
std::optional<QString> missingDisplayMessage(const QList<QByteArray>& arguments, const QByteArray& platform,
                                             const QByteArray& display, const QByteArray& waylandDisplay);

}  // namespace install

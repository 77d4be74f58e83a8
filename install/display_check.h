#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace install {

// Why the window system cannot start: the default X11 platform chosen (no QT_QPA_PLATFORM and
// no -platform or -display option) while DISPLAY is unset. Nothing when a display may be there;
// the platform then reports its own errors.
std::optional<QString> missingDisplayMessage(const QList<QByteArray>& arguments, const QByteArray& platform,
                                             const QByteArray& display);

}  // namespace install

#pragma once

#include <QString>

namespace pykit {

// The font to draw a screen with when none is given: the one the screen names, found as
// krt2910ctl finds it, except that the default font, when neither beside the screen nor in the
// working folder, is the one of the module's installation: beside the module in a build, in its
// data folder once installed. Empty when the screen cannot be read.
QString defaultFontOfScreen(const QString& screenFile);

}  // namespace pykit

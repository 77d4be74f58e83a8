#pragma once

#include <QString>

namespace pykit {

// The font to draw a screen with when none is given. A screen that names the default font, which
// is neither beside it nor in the working folder, gets the one of the module's installation:
// beside the module in a build, in its data folder once installed. Empty otherwise: the font the
// screen names, found as krt2910ctl finds it.
QString DefaultFontOfScreen(const QString& screenFile);

}  // namespace pykit

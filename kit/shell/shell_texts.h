#pragma once

#include "kit/shell/settings.h"

#include <QString>

namespace kit {

inline const char* const ProgramVersion = "1.1";

// The build's date and time, for example "May 31 2007" and "02:07:36".
QString buildDate();
QString buildTime();

// The texts of the About and Help boxes.
QString aboutText(const ShellSettings& settings);
QString helpText(const ShellSettings& settings);

// The questions asked when the main window closes with unsaved builder data.
QString fontNotSavedQuestion();
QString displayNotSavedQuestion();

}  // namespace kit

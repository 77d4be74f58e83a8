#pragma once

#include "shell/settings.h"

#include <QString>

namespace kit {

inline const char* const ProgramVersion = "1.1";

// The build's date and time, for example "May 31 2007" and "02:07:36".
QString BuildDate();
QString BuildTime();

// The texts of the About and Help boxes.
QString AboutText(const ShellSettings& settings);
QString HelpText(const ShellSettings& settings);

// The questions asked when the main window closes with unsaved builder data.
QString FontNotSavedQuestion();
QString DisplayNotSavedQuestion();

}  // namespace kit

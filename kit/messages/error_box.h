#pragma once

#include <QString>

namespace kit {

// The program's title, the caption of its message boxes.
inline const char* const ApplicationTitle = "KRT2910EVKIT";

// A modal error box with one OK button.
void ShowErrorBox(const QString& text);

// A modal warning box with one OK button.
void showWarningBox(const QString& text);

}  // namespace kit

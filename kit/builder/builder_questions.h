#pragma once

#include <QString>

namespace kit {

// A confirmation box with Yes and No, asked before a destructive tool; true unless No.
bool ConfirmationGoesOn(const QString& text);

// A warning box with Yes and No, asked about unsaved data or overwriting; true unless No.
bool WarningGoesOn(const QString& text);

}  // namespace kit

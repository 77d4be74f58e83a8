#pragma once

#include <QString>

namespace kit {

// A confirmation box with Yes and No, asked before a destructive tool; true unless No.
bool confirmationGoesOn(const QString& text);

// A warning box with Yes and No, asked about unsaved data or overwriting; true unless No.
bool warningGoesOn(const QString& text);

}  // namespace kit

#pragma once

#include <QFont>

namespace ui {

// The forms' font: a narrow sans serif of 8 points, close in size to the one the designs assume.
QFont formFont();

}  // namespace ui

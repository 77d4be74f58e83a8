#pragma once

#include <QFont>

namespace ui {

// The forms' font: a narrow sans serif of 8 points, close in size to the one the designs assume.
QFont formFont();

// A font the design gives in pixels of a 96 DPI screen; given in points, it grows with the DPI
// as the forms do.
QFont designFont(const QString& family, int pixelHeight);

}  // namespace ui

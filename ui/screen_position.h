#pragma once

#include <QRect>

class QWidget;

namespace ui {

// Places the window in the middle of the primary screen's free area.
void centerOnScreen(QWidget& window);

// The outline moved as little as it takes to lie within the area, where it fits; else to the
// area's top left.
QRect keptWithin(QRect outline, const QRect& area);

// Moves a shown window as little as it takes for its frame to lie within its screen's free area.
void keepOnScreen(QWidget& window);

}  // namespace ui

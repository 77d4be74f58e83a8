#pragma once

class QWidget;

namespace ui {

// Places the window in the middle of the primary screen's free area.
void centerOnScreen(QWidget& window);

}  // namespace ui

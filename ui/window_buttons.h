#pragma once

class QWidget;

namespace ui {

// A window of fixed size, such as a dialog or a message box, has no minimise or maximise
// button in its title bar: only the close button.
void showCloseButtonOnly(QWidget& window);

}  // namespace ui

/*
 * Keeps only the window's type and sets its title bar hints anew, dropping other flags. Changing
 * flags hides a visible window, so this belongs before showing it.
 */
#include "ui/window_buttons.h"

#include <QWidget>

namespace ui {

void showCloseButtonOnly(QWidget& window)
{
    const Qt::WindowFlags kind = window.windowFlags() & Qt::WindowType_Mask;
    window.setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
}

}  // namespace ui

/*
 * Works on a window's frame, title bar included, and moves the window by that frame's top left
 * corner.
 */
#include "ui/screen_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {

void centerOnScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

QRect keptWithin(QRect outline, const QRect& area)
{
    // Right and bottom go first so that left and top win when the outline is too large: 0 to 119
    // in an area of 0 to 99 moves to -20, then back to 0.
    outline.moveRight(std::min(outline.right(), area.right()));
    outline.moveBottom(std::min(outline.bottom(), area.bottom()));
    outline.moveLeft(std::max(outline.left(), area.left()));
    outline.moveTop(std::max(outline.top(), area.top()));
    return outline;
}

void keepOnScreen(QWidget& window)
{
    if (const QScreen* screen = window.screen())
        window.move(keptWithin(window.frameGeometry(), screen->availableGeometry()).topLeft());
}

}  // namespace ui

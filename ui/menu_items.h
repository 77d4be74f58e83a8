#pragma once

#include <QAction>

#include <functional>

class QWidget;

namespace ui {

// Runs the handler when the item is chosen. A checkable item keeps the check state it had:
// only the handler checks or unchecks it.
void onMenuClick(QAction& item, std::function<void()> handler);

// A hidden item's shortcut does not work in Qt (hiding also disables the item); this keeps it
// working on the window, triggering the item.
void holdShortcut(QWidget& window, QAction& hiddenItem);

}  // namespace ui

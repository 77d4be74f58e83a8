/*
 * Adapts Qt actions to the forms' menus: check marks are left to handlers, and hidden items keep
 * their shortcuts.
 */
#include "ui/menu_items.h"

#include <QWidget>

namespace ui {

void onMenuClick(QAction& item, std::function<void()> handler)
{
    QObject::connect(&item, &QAction::triggered, &item, [&item, handler = std::move(handler)] {
        // Qt has already toggled the item when triggered arrives, so toggling again restores the
        // earlier state before the handler reads it.
        if (item.isCheckable())
            item.setChecked(!item.isChecked());
        handler();
    });
}

void holdShortcut(QWidget& window, QAction& hiddenItem)
{
    auto* holder = new QAction(&window);
    holder->setShortcut(hiddenItem.shortcut());
    holder->setShortcutContext(Qt::WindowShortcut);
    window.addAction(holder);
    QObject::connect(holder, &QAction::triggered, &hiddenItem, &QAction::trigger);
}

}  // namespace ui

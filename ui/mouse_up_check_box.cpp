/*
 * Adds a mouse release signal to a check box.
 */
#include "ui/mouse_up_check_box.h"

#include <QMouseEvent>

namespace ui {

MouseUpCheckBox::MouseUpCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
}

void MouseUpCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class goes first because it changes the check state.
    QCheckBox::mouseReleaseEvent(event);
    emit mouseUp(event->button(), event->modifiers(), event->pos().x(), event->pos().y());
}

}  // namespace ui

/*
 * Ties the wait cursor to a scope; Qt stacks override cursors, so nested objects unwind correctly.
 */
#include "ui/hourglass_cursor.h"

#include <QApplication>
#include <QCursor>

namespace ui {

HourglassCursor::HourglassCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

HourglassCursor::~HourglassCursor()
{
    QApplication::restoreOverrideCursor();
}

}  // namespace ui

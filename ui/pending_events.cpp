/*
 * Draws one widget immediately, or handles whatever events are already waiting.
 */
#include "ui/pending_events.h"

#include <QCoreApplication>
#include <QWidget>

namespace ui {

void repaintNow(QWidget& widget)
{
    widget.repaint();
}

void processPendingEvents()
{
    QCoreApplication::processEvents();
}

}  // namespace ui

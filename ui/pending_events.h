#pragma once

class QWidget;

namespace ui {

// Paints the widget at once, without waiting for the event loop.
void repaintNow(QWidget& widget);

// Handles the window events that are waiting (paints, input), then returns.
void processPendingEvents();

}  // namespace ui

#include "kit/builder/zoomed_image_control.h"

#include "kit/builder/canvas_zoom.h"
#include "ui/form_scale.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

namespace kit {

namespace {
constexpr double DesignDpi = 96;

// Ctrl+plus (with or without the Shift it may need, or Ctrl+= on its key) zooms in, Ctrl+minus
// out, on the main keys as on the keypad; other keys not at all.
int keyZoomSteps(const QKeyEvent& key)
{
    if (!key.modifiers().testFlag(Qt::ControlModifier) || (key.modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
        return 0;
    switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return 1;
    case Qt::Key_Minus:
        return -1;
    default:
        return 0;
    }
}
}  // namespace

ZoomedImageControl::ZoomedImageControl(int width, int height, QWidget* parent)
    : ui::ImageControl(width, height, parent), factor(startZoom(ui::formScale() * DesignDpi)), shown(width, height)
{
    setFocusPolicy(Qt::ClickFocus);
    fitSize();
}

void ZoomedImageControl::setZoom(int zoom)
{
    const int next = steppedZoom(zoom, 0);
    if (next == factor)
        return;
    factor = next;
    fitSize();
    update();
    emit ZoomChanged();
}

void ZoomedImageControl::setShownSize(QSize size)
{
    shown = size;
    fitSize();
}

void ZoomedImageControl::fitSize()
{
    setFixedSize(shown * factor);
}

void ZoomedImageControl::zoomBy(int steps)
{
    int next = steppedZoom(factor, steps);
    while (next > factor && !windowFitsAt(next))
        --next;
    setZoom(next);
}

// The window's minimum size with the control at that zoom, asked of its layouts without laying
// them out, against the room its screen has.
bool ZoomedImageControl::windowFitsAt(int zoom)
{
    QWidget* top = window();
    const QScreen* screen = top->screen();
    if (top == this || !top->isVisible() || screen == nullptr)
        return true;
    const auto sizeHintsAnew = [this, top] {
        for (QWidget* widget = parentWidget(); widget != top; widget = widget->parentWidget())
            widget->updateGeometry();
    };
    const QSize current = size();
    setFixedSize(shown * zoom);
    sizeHintsAnew();
    const QSize needed = top->minimumSizeHint() + (top->frameGeometry().size() - top->size());
    setFixedSize(current);
    sizeHintsAnew();
    const QSize room = screen->availableGeometry().size();
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void ZoomedImageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.scale(factor, factor);
    painter.drawImage(0, 0, picture());
}

QPoint ZoomedImageControl::picturePoint(QPoint controlPoint) const
{
    return QPoint(pictureCoordinate(controlPoint.x(), factor, width()),
                  pictureCoordinate(controlPoint.y(), factor, height()));
}

void ZoomedImageControl::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    zoomBy(wheelSteps(pendingWheel, event->angleDelta().y()));
    event->accept();
}

void ZoomedImageControl::keyPressEvent(QKeyEvent* event)
{
    const int steps = keyZoomSteps(*event);
    if (steps == 0) {
        ui::ImageControl::keyPressEvent(event);
        return;
    }
    zoomBy(steps);
    event->accept();
}

}  // namespace kit

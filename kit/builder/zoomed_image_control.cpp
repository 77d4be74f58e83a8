#include "kit/builder/zoomed_image_control.h"

#include "kit/builder/canvas_zoom.h"
#include "ui/form_scale.h"
#include "ui/screen_position.h"

#include <QCoreApplication>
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
    QWidget* top = window();
    const QSize windowWas = top->size();
    const int was = factor;
    setZoom(steppedZoom(was, steps));
    // Only a shown window has a screen to fit.
    if (factor <= was || top == this || !top->isVisible() || top->screen() == nullptr)
        return;
    const int wanted = factor;
    while (factor > was && !windowFitsScreen())
        setZoom(factor - 1);
    // A larger zoom laid out grew the window, which keeps its size when the zoom is taken back.
    if (factor < wanted) {
        layOutWindow();
        top->resize(windowWas.expandedTo(top->minimumSize()));
    }
    ui::keepOnScreen(*top);
}

void ZoomedImageControl::layOutWindow()
{
    // Each level's layout asks the one above it again.
    for (const QWidget* level = this; level != nullptr; level = level->parentWidget())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Whether the shown window, laid out anew for this zoom, lies within the room its screen has.
bool ZoomedImageControl::windowFitsScreen()
{
    QWidget* top = window();
    const QSize frame = top->frameGeometry().size() - top->size();
    layOutWindow();
    const QSize needed = top->size() + frame;
    const QSize room = top->screen()->availableGeometry().size();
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

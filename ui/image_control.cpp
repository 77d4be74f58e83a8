/*
 * Keeps a picture that is made on demand and turns mouse events into signals in picture pixels.
 * Painting and both picture() forms go through madePicture, which allocates the image and runs any
 * drawing left for later.
 */
#include "ui/image_control.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace ui {

ImageControl::ImageControl(int width, int height, QWidget* parent) : QWidget(parent), pictureSize(width, height)
{
    setFixedSize(width, height);
    setMouseTracking(true);
}

QImage& ImageControl::picture()
{
    return madePicture();
}

const QImage& ImageControl::picture() const
{
    return madePicture();
}

QImage& ImageControl::madePicture() const
{
    if (image.isNull()) {
        image = QImage(pictureSize, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
    }
    if (laterDrawing) {
        // Taken out and cleared before it runs, so that a drawing which calls picture() does not
        // start itself again.
        const std::function<void(QImage&)> draw = std::move(laterDrawing);
        laterDrawing = nullptr;
        draw(image);
    }
    return image;
}

void ImageControl::setPicture(const QImage& source)
{
    // A waiting drawing would be covered anyway, so it is dropped before picture() could run it.
    laterDrawing = nullptr;
    QImage& shown = picture();
    // Where the source is smaller than the picture, old pixels would otherwise remain.
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    painter.drawImage(0, 0, source);
    painter.end();
    update();
}

void ImageControl::drawLater(std::function<void(QImage&)> draw)
{
    laterDrawing = std::move(draw);
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
}

void ImageControl::mouseMoveEvent(QMouseEvent* event)
{
    // Stored before the signal, so lastPointer() already agrees inside the handlers.
    pointer = picturePoint(event->pos());
    emit MouseMove(event->modifiers(), pointer.x(), pointer.y());
}

void ImageControl::mousePressEvent(QMouseEvent* event)
{
    releaseEndsDoubleClick = false;
    const QPoint at = picturePoint(event->pos());
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void ImageControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Qt delivers press, release, double click, release; this flag keeps the last release from
        // reporting a second Click.
        releaseEndsDoubleClick = true;
        emit dblClick();
    }
    const QPoint at = picturePoint(event->pos());
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    // Decided before the flag is cleared below. A release outside the control gives mouseUp
    // without Click.
    const bool click = event->button() == Qt::LeftButton && !releaseEndsDoubleClick && rect().contains(event->pos());
    if (event->button() == Qt::LeftButton)
        releaseEndsDoubleClick = false;
    if (click)
        emit Click();
    const QPoint at = picturePoint(event->pos());
    emit mouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

}  // namespace ui

#include "ui/image_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

ImageControl::ImageControl(int width, int height, QWidget* parent)
    : QWidget(parent), image(width, height, QImage::Format_ARGB32)
{
    image.fill(Qt::transparent);
    setFixedSize(width, height);
    setMouseTracking(true);
}

void ImageControl::setPicture(const QImage& source)
{
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.drawImage(0, 0, source);
    painter.end();
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image);
}

void ImageControl::mouseMoveEvent(QMouseEvent* event)
{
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
        releaseEndsDoubleClick = true;
        emit dblClick();
    }
    const QPoint at = picturePoint(event->pos());
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = event->button() == Qt::LeftButton && !releaseEndsDoubleClick && rect().contains(event->pos());
    if (event->button() == Qt::LeftButton)
        releaseEndsDoubleClick = false;
    if (click)
        emit Click();
    const QPoint at = picturePoint(event->pos());
    emit mouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

}  // namespace ui

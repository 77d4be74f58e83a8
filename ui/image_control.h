#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>

namespace ui {

// A picture of a fixed pixel size that programs draw into.
// Reports pointer events in the form framework's order: a press, then Click on the release of
// the first press; a second press in quick succession reports dblClick, and its release reports
// no Click. Pointer moves are reported with or without a pressed button.
class ImageControl : public QWidget {
    Q_OBJECT

public:
    ImageControl(int width, int height, QWidget* parent = nullptr);

    // The picture; it keeps the control's size, and is transparent until drawn. Call update() or
    // repaintNow() after drawing. A drawing left for later is made first.
    QImage& picture();
    const QImage& picture() const;
    // Copies the given image into the picture at its top left corner.
    void setPicture(const QImage& source);
    // Leaves the drawing of the picture until it is next shown or read, so that a control that is
    // not shown costs no picture: draw holds what it draws, and replaces an earlier such drawing.
    void drawLater(std::function<void(QImage&)> draw);

    // The last position reported by MouseMove, (-1, -1) before the first.
    QPoint lastPointer() const { return pointer; }

signals:
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void Click();
    void dblClick();

protected:
    // The picture pixel shown at a point of the control; the point itself unless the picture is
    // shown larger. Pointer events report picture pixels.
    virtual QPoint picturePoint(QPoint controlPoint) const { return controlPoint; }

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The picture, made when first read, with the drawing left for later made on it.
    QImage& madePicture() const;

    mutable QImage image;
    mutable std::function<void(QImage&)> laterDrawing;
    QSize pictureSize;
    QPoint pointer{-1, -1};
    bool releaseEndsDoubleClick = false;
};

}  // namespace ui

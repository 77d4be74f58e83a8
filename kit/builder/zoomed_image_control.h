#pragma once

#include "ui/image_control.h"

#include <QSize>

namespace kit {

// A picture control that can be zoomed in whole pixels: Ctrl+wheel over it, or Ctrl+plus and
// Ctrl+minus while it has the keyboard focus. It starts at the zoom of the screen's DPI, and the
// user zooms it in only as far as its window still fits its screen. The pointer events it
// reports are in picture pixels at every zoom.
class ZoomedImageControl : public ui::ImageControl {
    Q_OBJECT

public:
    ZoomedImageControl(int width, int height, QWidget* parent = nullptr);

    int zoom() const { return factor; }
    void setZoom(int zoom);
    // The top-left part of the picture that is shown, in picture pixels; the whole by default.
    void setShownSize(QSize size);
    QSize shownSize() const { return shown; }

signals:
    void ZoomChanged();

protected:
    QPoint picturePoint(QPoint controlPoint) const override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitSize();
    // Zooms by the user's steps, in no further than the window still fits its screen.
    void zoomBy(int steps);
    void layOutWindow();
    bool windowFitsScreen();

    int factor;
    QSize shown;
    int pendingWheel = 0;
};

}  // namespace kit

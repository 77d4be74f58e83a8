#include "install/window/icons.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace install {

namespace {

// The sixteen colours of the classic palette.
QVector<QRgb> sixteenColours()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// A box of software with an arrow into it; the uninstaller's arrow points out, in red.
QImage picture(int size, bool removing)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(0, 0, 128));
    painter.drawRect(4, 14, 24, 16);
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(8, 18, 16, 4);
    const QColor arrow = removing ? QColor(255, 0, 0) : QColor(0, 128, 0);
    painter.setBrush(arrow);
    painter.setPen(QPen(Qt::black, 1));
    const QPolygon down(QVector<QPoint>{{12, 1}, {20, 1}, {20, 7}, {25, 7}, {16, 14}, {7, 7}, {12, 7}});
    // The down arrow turned over, each y becoming 14 - y: the tip at (16, 14) moves to (16, 0).
    const QPolygon up(QVector<QPoint>{{12, 13}, {20, 13}, {20, 7}, {25, 7}, {16, 0}, {7, 7}, {12, 7}});
    painter.drawPolygon(removing ? up : down);
    painter.end();
    // Fast scaling picks existing pixels instead of blending them, so the half-size picture gets
    // no colours in between.
    const QImage scaled = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The palette has no transparent entry, so see-through pixels come out solid here and are
    // cleared below by the alpha in scaled. Going back to ARGB32 lets setPixel take a colour
    // rather than a palette index.
    QImage reduced = scaled.convertToFormat(QImage::Format_Indexed8, sixteenColours(), Qt::ThresholdDither)
                         .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (qAlpha(scaled.pixel(x, y)) < 128)
                reduced.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    return reduced;
}

QIcon iconOf(bool removing)
{
    QIcon icon;
    for (const int size : {32, 16})
        icon.addPixmap(QPixmap::fromImage(picture(size, removing)));
    return icon;
}

}  // namespace

QIcon installerIcon()
{
    return iconOf(false);
}

QIcon uninstallerIcon()
{
    return iconOf(true);
}

}  // namespace install

/*
 * Lays out label widgets at even steps along one axis and moves them again when the picture they
 * belong to is zoomed. Each label is a child of the given parent, which deletes it; the returned
 * list only refers to the labels.
 */
#include "kit/builder/axis_labels.h"

#include <QLabel>

namespace kit {

QList<QLabel*> placeAxisLabels(QWidget& parent, Axis axis, const QRect& firstPlace, int pitch, const QStringList& texts)
{
    QList<QLabel*> labels;
    for (int i = 0; i < texts.size(); ++i) {
        auto* label = new QLabel(texts[i], &parent);
        label->setAlignment(Qt::AlignCenter);
        const QPoint step = axis == Axis::Columns ? QPoint(i * pitch, 0) : QPoint(0, i * pitch);
        label->setGeometry(firstPlace.translated(step));
        labels << label;
    }
    return labels;
}

void zoomAxisLabels(const QList<QLabel*>& labels, Axis axis, const QRect& firstPlace, int pitch, int pictureStart,
                    int zoom)
{
    const bool columns = axis == Axis::Columns;
    const int firstStart = columns ? firstPlace.left() : firstPlace.top();
    const int length = (columns ? firstPlace.width() : firstPlace.height()) * zoom;
    for (int i = 0; i < labels.size(); ++i) {
        // Only the distance from the picture's start is scaled, as the strip before the picture
        // keeps its size. With a first label at 18, a picture start of 16, a pitch of 16 and zoom
        // 2, label 3 starts at 16 + (2 + 48) * 2 = 116.
        const int start = pictureStart + (firstStart - pictureStart + i * pitch) * zoom;
        labels[i]->setGeometry(columns ? QRect(start, firstPlace.top(), length, firstPlace.height())
                                       : QRect(firstPlace.left(), start, firstPlace.width(), length));
    }
}

QStringList numberTexts(int count, int base)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString::number(i, base).toUpper();
    return texts;
}

}  // namespace kit

#pragma once

#include <QList>
#include <QRect>
#include <QStringList>

class QLabel;
class QWidget;

namespace kit {

enum class Axis { Columns, Rows };

// One centred label per text: the first fills firstPlace, each next one lies pitch pixels further
// along the axis.
QList<QLabel*> placeAxisLabels(QWidget& parent, Axis axis, const QRect& firstPlace, int pitch,
                               const QStringList& texts);

// Places the labels made by placeAxisLabels again for a picture zoomed by the given factor that
// starts at pictureStart along the axis: their places and pitch grow with the picture.
void zoomAxisLabels(const QList<QLabel*>& labels, Axis axis, const QRect& firstPlace, int pitch, int pictureStart,
                    int zoom);

// "0" to "n-1" in the given base, upper case.
QStringList numberTexts(int count, int base);

}  // namespace kit

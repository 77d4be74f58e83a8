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
QList<QLabel*> PlaceAxisLabels(QWidget& parent, Axis axis, const QRect& firstPlace, int pitch,
                               const QStringList& texts);

// "0" to "n-1" in the given base, upper case.
QStringList NumberTexts(int count, int base);

}  // namespace kit

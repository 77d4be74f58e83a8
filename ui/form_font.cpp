/*
 * Makes the forms' fonts, sized in points.
 */
#include "ui/form_font.h"

namespace ui {

QFont formFont()
{
    return QFont("DejaVu Sans Condensed", 8);
}

QFont designFont(const QString& family, int pixelHeight)
{
    QFont font(family);
    // 72 points and 96 pixels make an inch: 16 pixels become 12 points.
    font.setPointSizeF(pixelHeight * 72.0 / 96.0);
    return font;
}

}  // namespace ui

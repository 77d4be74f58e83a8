/*
 * Repeats pixels to enlarge a picture and turns scale text into a checked number.
 */
#include "kit/picture/picture_scale.h"

namespace kit {

QImage ScaledPicture(const QImage& picture, int scale)
{
    if (scale == 1)
        return picture;
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

std::optional<int> parseScale(const QString& text)
{
    bool ok = false;
    const int scale = text.toInt(&ok, 10);
    // Text such as "2.5" or an empty one clears ok; 0 and 9 fail the range.
    if (!ok || scale < 1 || scale > MaximumScale)
        return std::nullopt;
    return scale;
}

}  // namespace kit

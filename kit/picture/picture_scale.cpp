/*
 * Reads an enlargement factor and applies it by repeating pixels.
 */
#include "picture_scale.h"

namespace picture {

QImage ScaledPicture(const QImage& picture, int scale)
{
    if (scale == 1)
        return picture;
    return picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

std::optional<int> ParseScale(const QString& text)
{
    bool ok = false;
    const int scale = text.toInt(&ok, 10);
    // Trailing text, as in "2x", or a number too large for int clears ok.
    if (!ok || scale < 1 || scale > MaximumScale)
        return std::nullopt;
    return scale;
}

}  // namespace picture

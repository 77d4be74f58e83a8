#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace kit {

constexpr int MaximumScale = 8;

// The picture with every pixel made a scale x scale square (nearest neighbour, no smoothing).
QImage ScaledPicture(const QImage& picture, int scale);

// The scale a command line gives: a whole number from 1 to MaximumScale, else nothing.
std::optional<int> parseScale(const QString& text);

}  // namespace kit

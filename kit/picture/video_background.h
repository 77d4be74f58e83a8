#pragma once

#include "display/display_memory_image.h"

#include <QImage>
#include <QString>

#include <optional>

namespace picture {

// What the overlay lies over: a flat colour, colour bars, or a picture of the user's.
struct Background {
    enum class Kind { Flat, ColourBars, Picture };
    Kind kind = Kind::Flat;
    // The user's picture, at its own size.
    QImage picture;
};

// The largest picture side read, in pixels: beyond it a picture is refused before it is decoded.
constexpr int MaximumBackgroundSide = 8192;

// The video frame under the overlay, the size of the standard's active area: the flat colour,
// eight bars at 75 % (white, yellow, cyan, green, magenta, red, blue, black), or the picture
// scaled to the whole area.
QImage VideoFrame(const Background& background, kit::VideoStandard standard);

// A PNG or JPEG picture from a regular file; nothing, with the reason, otherwise.
std::optional<Background> ReadBackgroundPicture(const QString& fileName, QString& reason);

// The background a command line names: "bars" for the colour bars, else a picture file.
std::optional<Background> BackgroundOfArgument(const QString& argument, QString& reason);

}  // namespace picture

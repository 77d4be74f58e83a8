#pragma once

#include "kit/display/display_memory_image.h"
#include "kit/files/file_result.h"

#include <QImage>
#include <QString>

namespace kit {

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
QImage videoFrame(const Background& background, kit::VideoStandard standard);

// Reads a PNG or JPEG picture from a regular file. Fails when it cannot be opened, is of neither
// format (Format), has a side longer than MaximumBackgroundSide (TooLarge), is a JPEG picture cut
// short, or cannot be decoded.
kit::FileResult readBackgroundPicture(Background& background, const QString& fileName);

// The background a command line names: "bars" for the colour bars, else a picture file read as
// above.
kit::FileResult backgroundOfArgument(Background& background, const QString& argument);

}  // namespace kit

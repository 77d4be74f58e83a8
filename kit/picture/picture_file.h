#pragma once

#include "kit/files/whole_file.h"

#include <QImage>
#include <QString>

#include <optional>

namespace kit {

// The picture as the bytes of a PNG file; nothing when it cannot be made into one.
std::optional<QByteArray> pngBytes(const QImage& picture);

// Says that a picture cannot be made into a PNG file.
QString noPngReason();

// Writes the picture as a PNG file with saveWholeFile, so a reader never meets a partial
// picture; when it cannot be written, the result says why.
kit::SaveResult writePicture(const QImage& picture, const QString& fileName);

}  // namespace kit

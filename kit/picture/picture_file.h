#pragma once

#include "files/whole_file.h"

#include <QImage>
#include <QString>

#include <optional>

namespace picture {

// The picture as the bytes of a PNG file; nothing when it cannot be made into one.
std::optional<QByteArray> PngBytes(const QImage& picture);

// Says that a picture cannot be made into a PNG file.
QString NoPngReason();

// Writes the picture as a PNG file with SaveWholeFile, so a reader never meets a partial
// picture; when it cannot be written, the result says why.
kit::SaveResult WritePicture(const QImage& picture, const QString& fileName);

}  // namespace picture

#pragma once

#include <QImage>
#include <QString>

namespace picture {

// Writes the picture as a PNG file, replacing the file only once the whole picture is written,
// so a reader never meets a partial picture. False when it cannot be written.
bool WritePicture(const QImage& picture, const QString& fileName);

}  // namespace picture

#pragma once

#include <QImage>
#include <QString>

namespace picture {

// Writes the picture as a PNG file with SaveWholeFile, so a reader never meets a partial
// picture. False when it cannot be written.
bool WritePicture(const QImage& picture, const QString& fileName);

}  // namespace picture

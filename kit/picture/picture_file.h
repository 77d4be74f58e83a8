#pragma once

#include "files/whole_file.h"

#include <QImage>
#include <QString>

namespace picture {

// Writes the picture as a PNG file with SaveWholeFile, so a reader never meets a partial
// picture; when it cannot be written, the result says why.
kit::SaveResult WritePicture(const QImage& picture, const QString& fileName);

}  // namespace picture

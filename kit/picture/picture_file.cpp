/*
 * Encodes a picture as PNG in memory and then hands the bytes to saveWholeFile, so a picture that
 * cannot be encoded fails before the target file is touched.
 */
#include "kit/picture/picture_file.h"

#include <QBuffer>
#include <QCoreApplication>

namespace kit {

std::optional<QByteArray> pngBytes(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    // A null picture fails in save and so gives nothing.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}

QString noPngReason()
{
    return QCoreApplication::translate("picture::Files", "The picture cannot be made into a PNG file");
}

kit::SaveResult writePicture(const QImage& picture, const QString& fileName)
{
    const auto png = pngBytes(picture);
    if (!png)
        return {false, noPngReason()};
    return kit::saveWholeFile(fileName, *png, kit::Durability::Synced);
}

}  // namespace kit

#include "picture_file.h"

#include <QBuffer>
#include <QCoreApplication>

namespace picture {

std::optional<QByteArray> PngBytes(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return std::nullopt;
    return png;
}

QString NoPngReason()
{
    return QCoreApplication::translate("picture::Files", "The picture cannot be made into a PNG file");
}

kit::SaveResult WritePicture(const QImage& picture, const QString& fileName)
{
    const auto png = PngBytes(picture);
    if (!png)
        return {false, NoPngReason()};
    return kit::SaveWholeFile(fileName, *png, kit::Durability::Synced);
}

}  // namespace picture

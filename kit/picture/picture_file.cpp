#include "picture_file.h"

#include <QBuffer>

namespace picture {

kit::SaveResult WritePicture(const QImage& picture, const QString& fileName)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return {false, QStringLiteral("The picture cannot be made into a PNG file")};
    return kit::SaveWholeFile(fileName, png, kit::Durability::Synced);
}

}  // namespace picture

#include "picture_file.h"

#include "files/whole_file.h"

#include <QBuffer>

namespace picture {

bool WritePicture(const QImage& picture, const QString& fileName)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return false;
    return kit::SaveWholeFile(fileName, png, kit::Durability::Synced);
}

}  // namespace picture

#include "picture_file.h"

#include <QSaveFile>

namespace picture {

bool WritePicture(const QImage& picture, const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!picture.save(&file, "PNG"))
        return false;
    return file.commit();
}

}  // namespace picture

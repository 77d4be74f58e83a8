#include "font/whole_file.h"

#include <QSaveFile>

namespace kit {

bool SaveWholeFile(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size())
        return false;
    // A small file can sit wholly in the write buffer: its write fails only here, and commit
    // would not notice that.
    if (!file.flush())
        return false;
    return file.commit();
}

}  // namespace kit

/*
 * Puts each input on disk for readers that take a path, reusing one file in a folder made once per
 * process.
 */
#include "fuzz/input_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzz {

const QString& workFolder()
{
    static QTemporaryDir folder(QDir::tempPath() + "/krt-fuzz-XXXXXX");
    static const QString path = folder.path();
    return path;
}

QString writeInputFile(const std::uint8_t* data, std::size_t size)
{
    const QString path = workFolder() + "/input";
    QFile file(path);
    // Truncate keeps the tail of a longer earlier input out of this one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    return path;
}

}  // namespace fuzz

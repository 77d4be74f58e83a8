/*
 * Computes a checksum that starts at -1 and subtracts each byte read: bytes 1 and 2 give -4, an
 * empty file -1, an unopened file 0.
 */
#include "file_checksum.h"

#include <QFile>

namespace install {

std::int32_t fileChecksum(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    std::uint32_t sum = 0xFFFFFFFFu;
    char block[1024];
    for (;;) {
        const qint64 count = file.read(block, sizeof block);
        if (count <= 0)
            break;
        for (qint64 i = 0; i < count; ++i)
            sum -= static_cast<unsigned char>(block[i]);
    }
    return static_cast<std::int32_t>(sum);
}

}  // namespace install

/*
 * Opens the file, makes sure the descriptor is a regular file, and subtracts its bytes block by
 * block from an unsigned counter, where wrap-around is well defined.
 */
#include "install/core/manifest/file_checksum.h"

#include "install/core/manifest/file_names.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace install {

std::int32_t fileChecksum(const QString& path)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer; fstat then refuses it.
    const int file = ::open(fileNameBytes(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0)
        return 0;
    struct stat info;
    if (::fstat(file, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(file);
        return 0;
    }
    std::uint32_t sum = 0xFFFFFFFFu;
    char block[1024];
    for (;;) {
        const ssize_t count = ::read(file, block, sizeof block);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        // Without the cast a byte of 0xE9 could count as -23 instead of 233 where char is signed.
        for (ssize_t i = 0; i < count; ++i)
            sum -= static_cast<unsigned char>(block[i]);
    }
    ::close(file);
    return static_cast<std::int32_t>(sum);
}

}  // namespace install

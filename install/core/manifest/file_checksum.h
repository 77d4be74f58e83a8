#pragma once

#include <QString>

#include <cstdint>

namespace install {

// -1 less every byte of the file (0 to 255), modulo 2^32, read as signed; 0 when the file
// cannot be opened or is no regular file. "abc" gives -295, an empty file -1.
std::int32_t fileChecksum(const QString& path);

}  // namespace install

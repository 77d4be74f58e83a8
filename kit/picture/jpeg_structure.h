#pragma once

#include <cstdint>

namespace kit {

// Whether the bytes hold a JPEG file's markers from its start through to its end-of-image marker.
// A file cut short has none, and libjpeg decodes it all the same, with grey where the data ends
// and no more than a warning.
bool jpegReachesItsEnd(const std::uint8_t* bytes, std::int64_t size);

}  // namespace kit

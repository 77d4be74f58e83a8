#include "kit/picture/jpeg_structure.h"

namespace kit {

namespace {

constexpr std::uint8_t markerStart = 0xFF;
constexpr std::uint8_t startOfImage = 0xD8;
constexpr std::uint8_t endOfImage = 0xD9;
constexpr std::uint8_t startOfScan = 0xDA;
constexpr std::uint8_t temporary = 0x01;

// The markers that stand alone, without a length: TEM and the restart markers RST0 to RST7.
bool standsAlone(std::uint8_t marker)
{
    return marker == temporary || (marker >= 0xD0 && marker <= 0xD7);
}

// The position of the marker that ends the entropy-coded data starting at `at` (a 0xFF that is
// neither a stuffed zero, a restart marker nor fill), or size when there is none.
std::int64_t endOfScanData(const std::uint8_t* bytes, std::int64_t size, std::int64_t at)
{
    for (; at + 1 < size; ++at) {
        if (bytes[at] != markerStart)
            continue;
        const std::uint8_t next = bytes[at + 1];
        if (next == 0x00 || standsAlone(next)) {
            ++at;
            continue;
        }
        if (next != markerStart)
            return at;
    }
    return size;
}

}  // namespace

bool jpegReachesItsEnd(const std::uint8_t* bytes, std::int64_t size)
{
    if (size < 2 || bytes[0] != markerStart || bytes[1] != startOfImage)
        return false;
    std::int64_t at = 2;
    while (at < size) {
        if (bytes[at] != markerStart)
            return false;
        while (at < size && bytes[at] == markerStart)
            ++at;
        if (at >= size)
            return false;
        const std::uint8_t marker = bytes[at++];
        if (marker == endOfImage)
            return true;
        if (standsAlone(marker))
            continue;
        if (at + 2 > size)
            return false;
        const int length = (bytes[at] << 8) | bytes[at + 1];
        if (length < 2 || at + length > size)
            return false;
        at += length;
        if (marker == startOfScan)
            at = endOfScanData(bytes, size, at);
    }
    return false;
}

}  // namespace kit

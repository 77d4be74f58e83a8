#include "kit/link/link_frame.h"

#include "kit/link/precondition.h"

#include <vector>

namespace kit {

void FillChecksum(std::span<std::uint8_t> frame, int length)
{
    // The conditions' text is the one a failure prints.
    // clang-format off
    LINK_REQUIRE(length>=1);
    LINK_REQUIRE(length<MAX_MSG_SIZE);
    LINK_REQUIRE(static_cast<int>(frame.size())>=length);
    // clang-format on
    std::uint8_t sum = 0;
    for (int i = 1; i < length - 1; ++i)
        sum += frame[i];
    frame[length - 1] = static_cast<std::uint8_t>(0xFF - sum);
}

int StuffFrame(std::span<std::uint8_t> frame, int length)
{
    // The conditions' text is the one a failure prints.
    // clang-format off
    LINK_REQUIRE(length>=1);
    LINK_REQUIRE(length<MAX_MSG_SIZE);
    LINK_REQUIRE(static_cast<int>(frame.size())>=encodedCapacity(length));
    // clang-format on
    std::vector<std::uint8_t> encoded;
    encoded.reserve(encodedCapacity(length));
    encoded.push_back(FRAME_START);
    for (int i = 1; i < length; ++i) {
        const std::uint8_t b = frame[i];
        if (b == FRAME_START) {
            encoded.push_back(ESCAPE_BYTE);
            encoded.push_back(ESCAPED_START);
        } else if (b == ESCAPE_BYTE) {
            encoded.push_back(ESCAPE_BYTE);
            encoded.push_back(ESCAPED_ESCAPE);
        } else {
            encoded.push_back(b);
        }
    }
    std::copy(encoded.begin(), encoded.end(), frame.begin());
    return static_cast<int>(encoded.size());
}

}  // namespace kit

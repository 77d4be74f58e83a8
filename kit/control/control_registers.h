#pragma once

#include <cstdint>

namespace kit {

// The Controls tab's fields of the chip's control registers. Each field holds the item index of
// its control; -1 stands for a control without a selection, which contributes 0 to a write.

enum SyncMode { SYNC_AUTO = 0, SYNC_EXTERNAL = 1, SYNC_INTERNAL = 2 };

struct Video0Fields {
    int videoStandard = -1;
    int syncMode = -1;
    bool enableOsd = false;
    int displayNewOsd = -1;
    bool videoBufferEnabled = false;
};

struct Video1Fields {
    int backgroundMode = -1;
    int brightness = -1;
    int blinkTime = -1;
    int blinkDuty = -1;
};

struct RowColorFields {
    int blackLevel = -1;
    int whiteLevel = -1;
};

struct PixelDacFields {
    int riseFallTime = -1;
    int muxSwitchTime = -1;
};

// Bit 7 is always written 0; bit 1 only by the software reset.
std::uint8_t composeVideo0(const Video0Fields& fields, bool reset);
// Sync bits 00 and 01 both read as automatic; the reset bit is ignored.
Video0Fields decodeVideo0(std::uint8_t value);

std::uint8_t composeVideo1(const Video1Fields& fields);
Video1Fields decodeVideo1(std::uint8_t value);

// Bits 7-4 are written 0.
std::uint8_t composeRowColor(const RowColorFields& fields);
RowColorFields decodeRowColor(std::uint8_t value);

// Bits 7-6 are written 0. A time field read as 6 or 7 has no item and decodes to -1.
std::uint8_t composePixelDac(const PixelDacFields& fields);
PixelDacFields decodePixelDac(std::uint8_t value);

}  // namespace kit

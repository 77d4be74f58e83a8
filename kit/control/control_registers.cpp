/*
 * Converts between the Controls tab's item indexes and the register bytes, with no access to the
 * kit itself. The video 0 byte is put together here bit by bit, while the other registers go
 * through the chip codecs, with their fields passed by position. Decoding yields values that can
 * be set on the controls directly.
 */
#include "kit/control/control_registers.h"

#include "kit/chip/chip_registers.h"

namespace kit {

namespace {

// Must equal the length of both riseFallTimeItems() and muxSwitchTimeItems(), since timeIndex()
// checks the two fields against it.
constexpr int PIXEL_DAC_TIMES = 6;

// A time without an item becomes "no selection": 5 stays 5, the last item, but 6 gives -1.
int timeIndex(int bits)
{
    return bits < PIXEL_DAC_TIMES ? bits : -1;
}

}  // namespace

std::uint8_t composeVideo0(const Video0Fields& fields, bool reset)
{
    // Automatic sync and a missing selection (-1) match neither test and leave both sync bits 0. A
    // register read with sync bits 01 is thus written back as 00.
    unsigned sync = 0;
    if (fields.syncMode == SYNC_EXTERNAL)
        sync = kit::VM0_SYNC_EXTERNAL;
    else if (fields.syncMode == SYNC_INTERNAL)
        sync = kit::VM0_SYNC_INTERNAL;
    // The video buffer bit is inverted: it is set when the buffer is not enabled.
    return static_cast<std::uint8_t>((kit::fieldBits(fields.videoStandard, 1) ? kit::VM0_PAL : 0) | sync |
                                     (fields.enableOsd ? kit::VM0_ENABLE_OSD : 0) |
                                     (kit::fieldBits(fields.displayNewOsd, 1) ? kit::VM0_UPDATE_VSYNC : 0) |
                                     (reset ? kit::VM0_SOFTWARE_RESET : 0) |
                                     (fields.videoBufferEnabled ? 0 : kit::VM0_VIDEO_BUFFER_OFF));
}

Video0Fields decodeVideo0(std::uint8_t value)
{
    Video0Fields fields;
    // The flag turns into item index 0 or 1, so PAL selects the second entry of
    // videoStandardItems().
    fields.videoStandard = (value & kit::VM0_PAL) != 0;
    const int sync = value & kit::VM0_SYNC_MASK;
    fields.syncMode = sync == kit::VM0_SYNC_EXTERNAL   ? SYNC_EXTERNAL
                      : sync == kit::VM0_SYNC_INTERNAL ? SYNC_INTERNAL
                                                       : SYNC_AUTO;
    fields.enableOsd = (value & kit::VM0_ENABLE_OSD) != 0;
    fields.displayNewOsd = (value & kit::VM0_UPDATE_VSYNC) != 0;
    fields.videoBufferEnabled = (value & kit::VM0_VIDEO_BUFFER_OFF) == 0;
    return fields;
}

std::uint8_t composeVideo1(const Video1Fields& fields)
{
    return kit::encodeVideoMode1({fields.backgroundMode, fields.brightness, fields.blinkTime, fields.blinkDuty});
}

Video1Fields decodeVideo1(std::uint8_t value)
{
    const kit::VideoMode1 decoded = kit::decodeVideoMode1(value);
    return {decoded.grayBackground, decoded.grayLevel, decoded.blinkRate, decoded.blinkDuty};
}

std::uint8_t composeRowColor(const RowColorFields& fields)
{
    return kit::encodeRowLevels({fields.blackLevel, fields.whiteLevel});
}

RowColorFields decodeRowColor(std::uint8_t value)
{
    const kit::RowLevels decoded = kit::decodeRowLevels(value);
    return {decoded.blackLevel, decoded.whiteLevel};
}

std::uint8_t composePixelDac(const PixelDacFields& fields)
{
    return kit::encodePixelDacTimes({fields.riseFallTime, fields.muxSwitchTime});
}

PixelDacFields decodePixelDac(std::uint8_t value)
{
    const kit::PixelDacTimes decoded = kit::decodePixelDacTimes(value);
    return {timeIndex(decoded.riseFallTime), timeIndex(decoded.muxSwitchTime)};
}

}  // namespace kit

/*
 * Converts between the choices on the Controls tab and register bytes, in both directions. The
 * first video register is put together and taken apart bit by bit here; the others go through the
 * krt encoders and decoders, with fields copied by position between two structures.
 */
#include "control/control_registers.h"

#include "chip/chip_registers.h"

namespace kit {

namespace {

// Must equal the number of entries in the rise/fall and switch time lists, which is six in both.
constexpr int PIXEL_DAC_TIMES = 6;

// Indexes 0 to 5 pass through, while a larger value such as 6 has no list entry and becomes -1,
// which in a Qt combo box means no selection.
int timeIndex(int bits)
{
    return bits < PIXEL_DAC_TIMES ? bits : -1;
}

}  // namespace

std::uint8_t ComposeVideo0(const Video0Fields& fields, bool reset)
{
    // Automatic sync is the case without bits, so a mode that is neither external nor internal is
    // encoded the same way.
    unsigned sync = 0;
    if (fields.syncMode == SYNC_EXTERNAL)
        sync = krt::VM0_SYNC_EXTERNAL;
    else if (fields.syncMode == SYNC_INTERNAL)
        sync = krt::VM0_SYNC_INTERNAL;
    // The last term is inverted: the register bit switches the video buffer off, while the field
    // says that it is on.
    return static_cast<std::uint8_t>((krt::FieldBits(fields.videoStandard, 1) ? krt::VM0_PAL : 0) | sync |
                                     (fields.enableOsd ? krt::VM0_ENABLE_OSD : 0) |
                                     (krt::FieldBits(fields.displayNewOsd, 1) ? krt::VM0_UPDATE_VSYNC : 0) |
                                     (reset ? krt::VM0_SOFTWARE_RESET : 0) |
                                     (fields.videoBufferEnabled ? 0 : krt::VM0_VIDEO_BUFFER_OFF));
}

// Reverses ComposeVideo0 except for the reset bit, which has no field and is dropped, so composing
// the result again does not repeat a reset unless the caller asks for it.
Video0Fields DecodeVideo0(std::uint8_t value)
{
    Video0Fields fields;
    // The comparison gives 0 or 1, which is used as a list index: a set bit selects "PAL".
    fields.videoStandard = (value & krt::VM0_PAL) != 0;
    const int sync = value & krt::VM0_SYNC_MASK;
    // Any other pattern under the mask counts as automatic, so composing it again clears those
    // sync bits.
    fields.syncMode = sync == krt::VM0_SYNC_EXTERNAL   ? SYNC_EXTERNAL
                      : sync == krt::VM0_SYNC_INTERNAL ? SYNC_INTERNAL
                                                       : SYNC_AUTO;
    fields.enableOsd = (value & krt::VM0_ENABLE_OSD) != 0;
    fields.displayNewOsd = (value & krt::VM0_UPDATE_VSYNC) != 0;
    fields.videoBufferEnabled = (value & krt::VM0_VIDEO_BUFFER_OFF) == 0;
    return fields;
}

std::uint8_t ComposeVideo1(const Video1Fields& fields)
{
    // The values are matched by position, so swapping two members in either structure would still
    // compile but mix up the fields.
    return krt::EncodeVideoMode1({fields.backgroundMode, fields.brightness, fields.blinkTime, fields.blinkDuty});
}

Video1Fields DecodeVideo1(std::uint8_t value)
{
    const krt::VideoMode1 decoded = krt::DecodeVideoMode1(value);
    return {decoded.grayBackground, decoded.grayLevel, decoded.blinkRate, decoded.blinkDuty};
}

std::uint8_t ComposeRowColor(const RowColorFields& fields)
{
    return krt::EncodeRowLevels({fields.blackLevel, fields.whiteLevel});
}

RowColorFields DecodeRowColor(std::uint8_t value)
{
    const krt::RowLevels decoded = krt::DecodeRowLevels(value);
    return {decoded.blackLevel, decoded.whiteLevel};
}

std::uint8_t ComposePixelDac(const PixelDacFields& fields)
{
    return krt::EncodePixelDacTimes({fields.riseFallTime, fields.muxSwitchTime});
}

PixelDacFields DecodePixelDac(std::uint8_t value)
{
    const krt::PixelDacTimes decoded = krt::DecodePixelDacTimes(value);
    // Each time is checked on its own, so one unlisted value does not affect the other.
    return {timeIndex(decoded.riseFallTime), timeIndex(decoded.muxSwitchTime)};
}

}  // namespace kit

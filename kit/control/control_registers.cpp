#include "control/control_registers.h"

namespace kit {

namespace {

constexpr int PIXEL_DAC_TIMES = 6;

// A field's contribution: its index within the field's width, 0 when nothing is selected.
unsigned field(int index, unsigned width)
{
    return index < 0 ? 0u : static_cast<unsigned>(index) & ((1u << width) - 1u);
}

int timeIndex(unsigned bits)
{
    return bits < PIXEL_DAC_TIMES ? static_cast<int>(bits) : -1;
}

}  // namespace

std::uint8_t ComposeVideo0(const Video0Fields& fields, bool reset)
{
    unsigned sync = 0;
    if (fields.syncMode == SYNC_EXTERNAL)
        sync = 0x20;
    else if (fields.syncMode == SYNC_INTERNAL)
        sync = 0x30;
    return static_cast<std::uint8_t>(field(fields.videoStandard, 1) << 6 | sync | (fields.enableOsd ? 0x08 : 0) |
                                     field(fields.displayNewOsd, 1) << 2 | (reset ? 0x02 : 0) |
                                     (fields.videoBufferEnabled ? 0 : 0x01));
}

Video0Fields DecodeVideo0(std::uint8_t value)
{
    Video0Fields fields;
    fields.videoStandard = value >> 6 & 1;
    const int sync = value >> 4 & 3;
    fields.syncMode = sync == 2 ? SYNC_EXTERNAL : sync == 3 ? SYNC_INTERNAL : SYNC_AUTO;
    fields.enableOsd = (value & 0x08) != 0;
    fields.displayNewOsd = value >> 2 & 1;
    fields.videoBufferEnabled = (value & 0x01) == 0;
    return fields;
}

std::uint8_t ComposeVideo1(const Video1Fields& fields)
{
    return static_cast<std::uint8_t>(field(fields.backgroundMode, 1) << 7 | field(fields.brightness, 3) << 4 |
                                     field(fields.blinkTime, 2) << 2 | field(fields.blinkDuty, 2));
}

Video1Fields DecodeVideo1(std::uint8_t value)
{
    return {value >> 7 & 1, value >> 4 & 7, value >> 2 & 3, value & 3};
}

std::uint8_t ComposeRowColor(const RowColorFields& fields)
{
    return static_cast<std::uint8_t>(field(fields.blackLevel, 2) << 2 | field(fields.whiteLevel, 2));
}

RowColorFields DecodeRowColor(std::uint8_t value)
{
    return {value >> 2 & 3, value & 3};
}

std::uint8_t ComposePixelDac(const PixelDacFields& fields)
{
    return static_cast<std::uint8_t>(field(fields.riseFallTime, 3) << 3 | field(fields.muxSwitchTime, 3));
}

PixelDacFields DecodePixelDac(std::uint8_t value)
{
    return {timeIndex(value >> 3 & 7), timeIndex(value & 7)};
}

}  // namespace kit

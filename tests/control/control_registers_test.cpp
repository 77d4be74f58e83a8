// The written values and the decoding of the Controls tab's registers.
#include "kit/control/control_registers.h"
#include "kit/control/position_offsets.h"
#include "kit/control/status_texts.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kit {
namespace {

struct Video0Case {
    const char* name;
    Video0Fields fields;
    bool reset;
    int written;
};

// A case shows as its name, in failures and in the test list.
void PrintTo(const Video0Case& c, std::ostream* out)
{
    *out << c.name;
}

class ControlsTabVideo0Compose : public testing::TestWithParam<Video0Case> {};

TEST_P(ControlsTabVideo0Compose, WritesTheFieldsInTheirBits)
{
    EXPECT_EQ(composeVideo0(GetParam().fields, GetParam().reset), GetParam().written);
}

// Bit 6 is the standard, bits 5-4 the sync mode, bit 3 the OSD, bit 2 the VSYNC choice, bit 1 the
// reset and bit 0 the buffer, inverted: enabled writes 0. PAL with internal sync at VSYNC is 0x40
// + 0x30 + 0x04 = 0x74. A -1 for no selection adds nothing instead of spilling into other bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControlsTabVideo0Compose,
    testing::Values(Video0Case{"ExternalSyncNtscOsdOnBufferOn", {0, SYNC_EXTERNAL, true, 0, true}, false, 0x28},
                    Video0Case{"ResetWithFirstItemsAndBothBoxesOff", {0, SYNC_AUTO, false, 0, false}, true, 0x03},
                    Video0Case{"InternalSyncPalAtVsync", {1, SYNC_INTERNAL, false, 1, true}, false, 0x74},
                    Video0Case{"EverythingOn", {1, SYNC_INTERNAL, true, 1, false}, true, 0x7F},
                    Video0Case{"NothingSelectedContributesZero", {-1, -1, false, -1, true}, false, 0x00}),
    [](const auto& info) { return info.param.name; });

struct Video0ReadCase {
    int value;
    Video0Fields shown;
};

// A reset bit left in the register, as in 0x4E = 0x40 + 0x08 + 0x04 + 0x02, must not disturb the
// fields around it.
TEST(ControlsTabVideo0Decode, ShowsEachFieldAndIgnoresResetAndBit7)
{
    const Video0ReadCase cases[] = {
        {0x10, {0, SYNC_AUTO, false, 0, true}},  // sync 01 reads as Auto
        {0x00, {0, SYNC_AUTO, false, 0, true}},
        {0x20, {0, SYNC_EXTERNAL, false, 0, true}},
        {0x30, {0, SYNC_INTERNAL, false, 0, true}},
        {0x4E, {1, SYNC_AUTO, true, 1, true}},    // reset bit ignored, buffer enabled
        {0x81, {0, SYNC_AUTO, false, 0, false}},  // bit 7 ignored, buffer disabled
    };
    for (const auto& c : cases) {
        const Video0Fields f = decodeVideo0(static_cast<std::uint8_t>(c.value));
        SCOPED_TRACE(c.value);
        EXPECT_EQ(f.videoStandard, c.shown.videoStandard);
        EXPECT_EQ(f.syncMode, c.shown.syncMode);
        EXPECT_EQ(f.enableOsd, c.shown.enableOsd);
        EXPECT_EQ(f.displayNewOsd, c.shown.displayNewOsd);
        EXPECT_EQ(f.videoBufferEnabled, c.shown.videoBufferEnabled);
    }
}

TEST(ControlsTabVideo0Decode, AutoSyncReadAs01IsWrittenBackAs00)
{
    // Sync bits 01 and 00 both read as Auto, so reading and writing back does not keep 0x10; the
    // mask 0x30 leaves just the sync bits.
    EXPECT_EQ(composeVideo0(decodeVideo0(0x10), false) & 0x30, 0x00);
}

TEST(ControlsTabOtherRegisters, ComposeAndDecode)
{
    // Background mode is bit 7, brightness bits 6-4, blink time bits 3-2 and duty bits 1-0: {0, 2,
    // 1, 3} gives 0x20 + 0x04 + 0x03 = 0x27.
    EXPECT_EQ(composeVideo1({1, 7, 3, 3}), 0xFF);
    EXPECT_EQ(composeVideo1({0, 2, 1, 3}), 0x27);
    EXPECT_EQ(composeRowColor({1, 2}), 0x06);  // black 10%, white 90%
    EXPECT_EQ(composeRowColor({3, 3}), 0x0F);
    // Rise and fall time sits in bits 5-3 and the mux time in bits 2-0, so {5, 5} gives 0x28 +
    // 0x05.
    EXPECT_EQ(composePixelDac({5, 5}), 0x2D);
    EXPECT_EQ(composePixelDac({-1, 2}), 0x02);

    const Video1Fields v1 = decodeVideo1(0xA7);
    EXPECT_EQ(v1.backgroundMode, 1);
    EXPECT_EQ(v1.brightness, 2);
    EXPECT_EQ(v1.blinkTime, 1);
    EXPECT_EQ(v1.blinkDuty, 3);
    const RowColorFields row = decodeRowColor(0xF6);  // upper bits ignored
    EXPECT_EQ(row.blackLevel, 1);
    EXPECT_EQ(row.whiteLevel, 2);
}

TEST(ControlsTabOtherRegisters, PixelDacTimesWithoutAnItemDecodeToNoSelection)
{
    // The lists have items 0 to 5, so 6 and 7 cannot be shown and become -1.
    const PixelDacFields dac = decodePixelDac(0x3E);  // rise and fall 7, mux 6
    EXPECT_EQ(dac.riseFallTime, -1);
    EXPECT_EQ(dac.muxSwitchTime, -1);
    const PixelDacFields ok = decodePixelDac(0xED);  // bits 7-6 ignored: 5 and 5
    EXPECT_EQ(ok.riseFallTime, 5);
    EXPECT_EQ(ok.muxSwitchTime, 5);
}

struct StatusCase {
    int value;
    const char* device;
    const char* nv;
    const char* los;
    const char* format;
};

TEST(ControlsTabStatus, LabelsFromStatusValues)
{
    // The input format is in the low two bits, where both set reads as ERROR, and 0x04 is loss of
    // sync. 0x40 and 0x20 appear here only together, in 0x62.
    const StatusCase cases[] = {
        {0x62, "Resetting", "Busy", "No", "NTSC"},
        {0x03, "Ready", "Ready", "No", "ERROR"},
        {0x01, "Ready", "Ready", "No", "PAL"},
        {0x00, "Ready", "Ready", "No", "None"},
        {0x04, "Ready", "Ready", "Yes", "None"},
        {0x98, "Ready", "Ready", "No", "None"},  // bits 7, 4, 3 carry nothing
    };
    for (const auto& c : cases) {
        const StatusTexts texts = decodeStatus(static_cast<std::uint8_t>(c.value));
        SCOPED_TRACE(c.value);
        EXPECT_EQ(texts.deviceStatus, c.device);
        EXPECT_EQ(texts.nvMemoryStatus, c.nv);
        EXPECT_EQ(texts.lossOfSync, c.los);
        EXPECT_EQ(texts.inputFormat, c.format);
    }
}

TEST(ControlsTabOffsets, StepsStopAtTheLimitsOfTheStoredOffset)
{
    // A stored 0 to 63 is shown as -32 to 31; vertically a stored 16 is the zero point.
    EXPECT_EQ(offsetText(HorizontalOffset(63)), "31 pixels");
    EXPECT_EQ(offsetText(HorizontalOffset(0)), "-32 pixels");
    EXPECT_EQ(offsetText(VerticalOffset(16)), "0 pixels");

    // The step functions take the shown offset and give the byte to store: 30 goes up to 31,
    // stored as 31 + 32 = 63. At the limit the result is false.
    EXPECT_FALSE(horizontalOffsetUp(31));
    EXPECT_EQ(horizontalOffsetUp(30), 63);
    EXPECT_FALSE(horizontalOffsetDown(-32));
    EXPECT_EQ(horizontalOffsetDown(-31), 0);
    EXPECT_FALSE(verticalOffsetUp(15));
    EXPECT_EQ(verticalOffsetUp(0), 17);
    EXPECT_FALSE(verticalOffsetDown(-16));
    EXPECT_EQ(verticalOffsetDown(-15), 0);
    // A value beyond the range (the whole byte is read) can still be stepped back down.
    EXPECT_FALSE(horizontalOffsetUp(HorizontalOffset(100)));
    // 100 is shown as 68, beyond 31: up is refused, while down gives 67 + 32 = 99.
    EXPECT_EQ(horizontalOffsetDown(HorizontalOffset(100)), 99);
}

}  // namespace
}  // namespace kit

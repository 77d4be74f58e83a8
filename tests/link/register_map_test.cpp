/*
 * Checks the tables that describe the chip's registers: the address-to-text maps for writing and
 * reading, and the rows of test registers. The maps are held against each other as well as against
 * sample texts, so an entry changed on one side alone is caught.
 */
#include "kit/link/register_map.h"

#include <gtest/gtest.h>

namespace {

using kit::RegisterNameTable;

TEST(LinkRegisterMap, MapsHoldTheDocumentedAddressesOnly)
{
    const auto& table = kit::registerNameTable();
    // The read map holds a counterpart for each of the 29 write addresses and three read-only
    // ones, 0xA0, 0xB0 and 0xC0, which makes 32.
    EXPECT_EQ(table.writeNames.size(), 29u);
    EXPECT_EQ(table.readNames.size(), 32u);
    for (int a : {0x0D, 0x0E, 0x0F, 0x20, 0x30, 0x40, 0x7F})
        EXPECT_FALSE(RegisterNameTable::lookup(table.writeNames, a)) << std::hex << a;
    for (int a : {0x8D, 0x8E, 0x8F, 0xA1, 0xAF, 0xB1, 0xC1, 0xFF})
        EXPECT_FALSE(RegisterNameTable::lookup(table.readNames, a)) << std::hex << a;
    for (int a : {0xA0, 0xB0, 0xC0})
        EXPECT_TRUE(RegisterNameTable::lookup(table.readNames, a)) << std::hex << a;
}

TEST(LinkRegisterMap, LooksUpDescriptionTexts)
{
    const auto& table = kit::registerNameTable();
    struct Case {
        const RegisterNameTable::NameMap* map;
        int address;
        const char* text;
    };
    const Case cases[] = {
        {&table.writeNames, 0x1A, "Row A: x x x x blackLevel[2] whiteLevel[2]"},
        {&table.readNames, 0x9F, "Row F: x x x x blackLevel[2] whiteLevel[2]"},
        {&table.readNames, 0x90, "Row 0: x x x x blackLevel[2] whiteLevel[2]"},
        {&table.writeNames, 0x00, "Video Mode 0: 0 PAL /AutoSync syncInt enOSD updateVsync Reset enVideo"},
        {&table.readNames, 0x80, "Video Mode 0: 0 PAL /AutoSync syncInt enOSD updateVsync Reset enVideo"},
        {&table.readNames, 0x8C, "Pixel DAC: x x dacTime[3] pixelTime[3]"},
        {&table.readNames, 0xA0, "Status: x resetting NVbusy x x LOS PAL NTSC"},
        {&table.readNames, 0xC0, "Font (Shape) Memory Code Out"},
    };
    // The replacement text makes a missing entry fail as a plain mismatch rather than reach into
    // an empty optional.
    for (const auto& c : cases)
        EXPECT_EQ(RegisterNameTable::lookup(*c.map, c.address).value_or("<none>").toStdString(), c.text)
            << std::hex << c.address;
}

TEST(LinkRegisterMap, WriteAndReadEntriesOfARegisterCarryTheSameText)
{
    const auto& table = kit::registerNameTable();
    // A missing read entry makes at() throw, which googletest reports as a failure of this test.
    for (const auto& [address, text] : table.writeNames)
        EXPECT_EQ(table.readNames.at(kit::ReadAddress(address)).toStdString(), text.toStdString())
            << std::hex << address;
}

TEST(LinkRegisterMap, TestRegistersByRow)
{
    const auto& rows = kit::TestRegisterTable;
    EXPECT_EQ(rows[3].writeAddress, 0x5F);
    EXPECT_EQ(rows[3].readAddress, 0xDF);
    // Write address 0 in these rows is no target: 0x00 is Video Mode 0, so readOnly has to be
    // looked at before writing.
    for (int i : {4, 5, 6}) {
        EXPECT_TRUE(rows[i].readOnly);
        EXPECT_EQ(rows[i].writeAddress, 0);
        EXPECT_EQ(rows[i].readAddress, 0xD3 + (i - 4));
    }
    for (const auto& row : rows) {
        if (!row.readOnly) {
            EXPECT_EQ(kit::ReadAddress(row.writeAddress), row.readAddress) << row.label;
        }
    }
    EXPECT_STREQ(rows[10].label, "Test Trim 3:");
}

}  // namespace

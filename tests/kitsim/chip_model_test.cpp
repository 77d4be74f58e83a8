/*
 * Drives the ChipModel through register writes and reads, and compares the outcome with its state.
 * Display and character memory are reached indirectly: address registers are set first, then a
 * data register reads or writes the selected place.
 */
#include "kitsim/chip_model.h"

#include <gtest/gtest.h>

namespace {

using kitsim::ChipModel;

// The cell number goes in two halves, high byte first: 479 is 0x1DF, so 0x01 and 0xDF are written.
void selectCell(ChipModel& chip, int cell)
{
    chip.writeRegister(0x05, static_cast<std::uint8_t>(cell >> 8));
    chip.writeRegister(0x06, static_cast<std::uint8_t>(cell & 0xFF));
}

TEST(KitsimChip, RegistersReadBackAtTheirReadAddress)
{
    ChipModel chip(0x02);
    struct Case {
        std::uint8_t writeAddress;
        std::uint8_t value;
    };
    const Case cases[] = {{0x00, 0x48}, {0x01, 0xAA}, {0x0C, 0x2D}, {0x1F, 0x0F},
                          {0x50, 0x12}, {0x5F, 0x34}, {0x6C, 0x80}};
    for (const auto& c : cases) {
        chip.writeRegister(c.writeAddress, c.value);
        // Reading uses the write address with the top bit set, so what is written at 0x6C is read
        // at 0xEC.
        EXPECT_EQ(chip.readRegister(c.writeAddress | 0x80), c.value) << std::hex << int(c.writeAddress);
    }
}

TEST(KitsimChip, StatusIsSettableAndReadOnly)
{
    ChipModel chip(0x62);
    EXPECT_EQ(chip.readRegister(0xA0), 0x62);
    chip.writeRegister(0xA0, 0x00);
    // 0x20 is the write address that would belong to 0xA0, and it must not reach the status
    // either.
    chip.writeRegister(0x20, 0x55);
    EXPECT_EQ(chip.readRegister(0xA0), 0x62);
    chip.setStatus(0x03);
    EXPECT_EQ(chip.readRegister(0xA0), 0x03);
}

TEST(KitsimChip, DisplayCellsThroughAddressAndDataRegisters)
{
    ChipModel chip(0);
    std::uint8_t pairs[2 * kitsim::CELL_COUNT] = {};
    // Each cell takes two bytes, code then attribute, so this is the attribute of cell 479.
    pairs[2 * 479 + 1] = 0x80;
    chip.loadDisplayMemory(pairs, kitsim::CELL_COUNT);
    struct Case {
        int cell;
        std::uint8_t code;
    };
    // 255 and 256 lie on both sides of the step in the high byte; 0 and 479 are the ends.
    for (const Case c : {Case{0, 0xFF}, Case{255, 0x41}, Case{256, 0x42}, Case{479, 0xFF}}) {
        selectCell(chip, c.cell);
        chip.writeRegister(0x07, c.code);
        EXPECT_EQ(chip.state().codes[c.cell], c.code) << c.cell;
        EXPECT_EQ(chip.readRegister(0xB0), c.code) << c.cell;
    }
    EXPECT_EQ(chip.state().attributes[479], 0x80);
    const auto before = chip.state().codes;
    // One past the last cell: writes are dropped and reads give 0.
    selectCell(chip, 480);
    chip.writeRegister(0x07, 0x77);
    EXPECT_EQ(chip.state().codes, before);
    EXPECT_EQ(chip.readRegister(0xB0), 0);
}

TEST(KitsimChip, ClearBitOfDmmEmptiesDisplayMemory)
{
    ChipModel chip(0);
    std::uint8_t pairs[2 * kitsim::CELL_COUNT];
    std::fill(std::begin(pairs), std::end(pairs), 0x41);
    chip.loadDisplayMemory(pairs, kitsim::CELL_COUNT);
    chip.writeRegister(0x04, 0x00);
    EXPECT_EQ(chip.state().codes[10], 0x41);
    // Bit 0x04 clears the memory and then drops out, so 0x01 reads back.
    chip.writeRegister(0x04, 0x04 | 0x01);
    EXPECT_EQ(chip.state().codes, decltype(chip.state().codes){});
    EXPECT_EQ(chip.state().attributes, decltype(chip.state().attributes){});
    EXPECT_EQ(chip.readRegister(0x84), 0x01);
}

TEST(KitsimChip, CharacterMemoryThroughItsRegistersAndGlyphFrames)
{
    ChipModel chip(0);
    std::uint8_t glyph[kitsim::GLYPH_SIZE];
    // Counting from 1 keeps 0 out of the glyph, so the 0 read at row 54 cannot be glyph data.
    for (int i = 0; i < kitsim::GLYPH_SIZE; ++i)
        glyph[i] = static_cast<std::uint8_t>(i + 1);
    chip.loadGlyph(255, glyph);
    chip.writeRegister(0x09, 255);
    chip.writeRegister(0x0A, 53);
    EXPECT_EQ(chip.readRegister(0xC0), 54);
    chip.writeRegister(0x0B, 0xAA);
    EXPECT_EQ(chip.state().glyphs[255][53], 0xAA);
    chip.writeRegister(0x0A, 54);
    chip.writeRegister(0x0B, 0x11);
    EXPECT_EQ(chip.readRegister(0xC0), 0);
    EXPECT_EQ(chip.state().glyphs[255][53], 0xAA);
}

TEST(KitsimChip, SoftwareResetRestoresPowerOnValues)
{
    ChipModel chip(0);
    const auto powerOn = chip.state();
    chip.writeRegister(0x02, 0x3F);
    chip.writeRegister(0x10, 0x0F);
    chip.writeRegister(0x00, 0x48);
    // Bit 0x02 triggers the reset, which also clears that bit and the 0x48 written before.
    chip.writeRegister(0x00, 0x03);
    EXPECT_EQ(chip.state(), powerOn);
    EXPECT_EQ(chip.readRegister(0x82), 0x20);
    EXPECT_EQ(chip.readRegister(0x80) & 0x02, 0);
}

}  // namespace

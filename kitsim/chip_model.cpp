/*
 * Simulates the chip's register writes and reads on a single ChipState. The data registers act on
 * display or character memory at the address held in the address registers, so a caller sets the
 * address first and then writes or reads the data. Addresses past the end of a memory change
 * nothing there and read as 0. The two load methods fill the memories directly and leave the
 * registers alone.
 */
#include "kitsim/chip_model.h"

#include <algorithm>

namespace kitsim {

namespace {

enum : std::uint8_t {
    VM0 = 0x00,
    VM1 = 0x01,
    HOS = 0x02,
    VOS = 0x03,
    DMM = 0x04,
    DMAH = 0x05,
    DMAL = 0x06,
    DMDI = 0x07,
    CMAH = 0x09,
    CMAL = 0x0A,
    CMDI = 0x0B,
    OSDM = 0x0C,
    RB0 = 0x10,
};

enum : std::uint8_t { STAT = 0xA0, DMDO = 0xB0, CMDO = 0xC0 };

constexpr std::uint8_t readBit = 0x80;
constexpr std::uint8_t resetBit = 0x02;  // VM0
constexpr std::uint8_t clearBit = 0x04;  // DMM
constexpr int rowCount = 16;

}  // namespace

ChipModel::ChipModel(std::uint8_t status)
{
    chip.status = status;
    reset();
}

// The power-on values: offsets centred, a mid-grey background, middle blink and pixel timing.
void ChipModel::reset()
{
    // Only the registers go back; status, display memory and character memory keep their contents.
    chip.registers.fill(0);
    chip.registers[VM1] = 0x47;
    chip.registers[HOS] = 0x20;
    chip.registers[VOS] = 0x10;
    chip.registers[OSDM] = 0x1B;
    std::fill_n(chip.registers.begin() + RB0, rowCount, 0x01);
}

int ChipModel::displayAddress() const
{
    // Nine bits can reach 511, so callers compare with CELL_COUNT: DMAH 0x01 with DMAL 0xDF is
    // cell 479, the last, and DMAL 0xE0 gives 480, outside.
    return (chip.registers[DMAH] & 0x01) << 8 | chip.registers[DMAL];
}

void ChipModel::writeRegister(std::uint8_t writeAddress, std::uint8_t value)
{
    // Also keeps the index of the default case below REGISTER_COUNT.
    if (writeAddress & readBit)
        return;
    switch (writeAddress) {
    case VM0:
        // The written value is not stored on a reset, so VM0 reads back as 0.
        if (value & resetBit)
            reset();
        else
            chip.registers[VM0] = value;
        return;
    case DMM:
        if (value & clearBit) {
            chip.codes.fill(0);
            chip.attributes.fill(0);
        }
        // The clear bit acts once and is not kept; the other bits are.
        chip.registers[DMM] = value & ~clearBit;
        return;
    case DMDI:
        chip.registers[DMDI] = value;
        // Changes the code only: the cell's attribute stays, and the address does not advance.
        if (displayAddress() < CELL_COUNT)
            chip.codes[displayAddress()] = value;
        return;
    case CMDI:
        chip.registers[CMDI] = value;
        if (chip.registers[CMAL] < GLYPH_SIZE)
            chip.glyphs[chip.registers[CMAH]][chip.registers[CMAL]] = value;
        return;
    default:
        chip.registers[writeAddress] = value;
    }
}

std::uint8_t ChipModel::readRegister(std::uint8_t readAddress) const
{
    switch (readAddress) {
    case STAT:
        return chip.status;
    case DMDO:
        return displayAddress() < CELL_COUNT ? chip.codes[displayAddress()] : 0;
    case CMDO:
        return chip.registers[CMAL] < GLYPH_SIZE ? chip.glyphs[chip.registers[CMAH]][chip.registers[CMAL]] : 0;
    default:
        // Reading 0x82 gives register 0x02. The cases above take precedence, so 0xA0 gives the
        // status and not register 0x20.
        return (readAddress & readBit) ? chip.registers[readAddress & ~readBit] : 0;
    }
}

void ChipModel::loadDisplayMemory(const std::uint8_t* pairs, int cellCount)
{
    for (int i = 0; i < cellCount && i < CELL_COUNT; ++i) {
        chip.codes[i] = pairs[2 * i];
        chip.attributes[i] = pairs[2 * i + 1];
    }
}

void ChipModel::loadGlyph(std::uint8_t index, const std::uint8_t* bytes)
{
    std::copy_n(bytes, GLYPH_SIZE, chip.glyphs[index].begin());
}

}  // namespace kitsim

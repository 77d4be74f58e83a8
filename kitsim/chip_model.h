#pragma once

#include <array>
#include <cstdint>

namespace kitsim {

constexpr int CELL_COUNT = 480;
constexpr int GLYPH_COUNT = 256;
constexpr int GLYPH_SIZE = 54;
constexpr int REGISTER_COUNT = 128;

// Everything the chip holds.
struct ChipState {
    // By write address; a register reads back at its write address with bit 7 set.
    std::array<std::uint8_t, REGISTER_COUNT> registers{};
    std::uint8_t status = 0;
    std::array<std::uint8_t, CELL_COUNT> codes{};
    // As the link delivers them: background in bit 7, blink in bit 6, invert in bit 5.
    std::array<std::uint8_t, CELL_COUNT> attributes{};
    std::array<std::array<std::uint8_t, GLYPH_SIZE>, GLYPH_COUNT> glyphs{};

    bool operator==(const ChipState&) const = default;
};

// The chip behind the kit: its registers, display memory and character memory.
// Its decoding is its own, not kit/chip's, on purpose: it checks the program's.
class ChipModel {
public:
    explicit ChipModel(std::uint8_t status);

    const ChipState& state() const { return chip; }
    void setStatus(std::uint8_t status) { chip.status = status; }

    void writeRegister(std::uint8_t writeAddress, std::uint8_t value);
    std::uint8_t readRegister(std::uint8_t readAddress) const;
    // Pairs of code and attribute, cell by cell from cell 0.
    void loadDisplayMemory(const std::uint8_t* pairs, int cellCount);
    void loadGlyph(std::uint8_t index, const std::uint8_t* bytes);

private:
    void reset();
    int displayAddress() const;

    ChipState chip;
};

}  // namespace kitsim

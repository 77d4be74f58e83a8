/*
 * Translates the chip model's registers, cells and glyphs into the input of the picture renderer,
 * then draws and scales the image.
 */
#include "kitsim/screen_of_chip.h"

#include "kit/picture/chip_picture.h"
#include "kit/picture/picture_scale.h"

namespace kitsim {

namespace {

// The attribute bits of a cell as the chip holds them.
constexpr std::uint8_t backgroundBit = 0x80;
constexpr std::uint8_t blinkBit = 0x40;
// The three flags combine freely: 0xA0 sets background and invert but not blink.
constexpr std::uint8_t invertBit = 0x20;

// Indexes into the register array; the row brightness registers follow one another from RB0 on.
enum : std::uint8_t { VM0 = 0x00, VM1 = 0x01, HOS = 0x02, VOS = 0x03, RB0 = 0x10 };

}  // namespace

kit::ChipScreen screenOfChip(const ChipState& state)
{
    kit::ChipScreen screen;
    screen.registers.videoMode0 = state.registers[VM0];
    screen.registers.videoMode1 = state.registers[VM1];
    screen.registers.horizontalOffset = state.registers[HOS];
    screen.registers.verticalOffset = state.registers[VOS];
    std::copy_n(state.registers.begin() + RB0, kit::RowRegisterCount, screen.registers.rowBrightness.begin());
    for (int i = 0; i < CELL_COUNT; ++i) {
        const std::uint8_t attributes = state.attributes[i];
        screen.cells[i].code = state.codes[i];
        screen.cells[i].attributes = {std::uint8_t((attributes & backgroundBit) != 0),
                                      std::uint8_t((attributes & blinkBit) != 0),
                                      std::uint8_t((attributes & invertBit) != 0)};
    }
    // The glyphs are laid end to end, so glyph g starts at byte g * GLYPH_SIZE.
    for (int g = 0; g < GLYPH_COUNT; ++g)
        std::copy(state.glyphs[g].begin(), state.glyphs[g].end(), screen.glyphs.begin() + g * GLYPH_SIZE);
    return screen;
}

QImage chipPictureImage(const ChipState& state, int scale, const kit::Background& background)
{
    // The phase is fixed, so blinking cells are drawn visible and equal states give equal
    // pictures.
    const QImage image = kit::renderPicture(screenOfChip(state), kit::BlinkPhase::Shown, background);
    return kit::ScaledPicture(image, scale);
}

}  // namespace kitsim

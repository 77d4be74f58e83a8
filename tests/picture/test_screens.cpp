/*
 * Builds chip screens in memory for the picture tests, so that they need no font or screen files.
 * patternScreen starts from blankScreen and draws its glyphs with setGlyphPixel.
 */
#include "kit/chip/chip_registers.h"
#include "tests/picture/test_screens.h"

#include "kit/picture/register_fields.h"

namespace kit::test {

using kit::ChipScreen;

ChipScreen blankScreen(kit::VideoStandard standard)
{
    ChipScreen screen;
    screen.registers = kit::screenFileRegisters(standard);
    // 0x55 is the bit pair 01, transparent, four times over.
    screen.glyphs.fill(0x55);
    return screen;
}

void setGlyphPixel(ChipScreen& screen, std::uint8_t glyph, int x, int y, kit::PixelCode pixel)
{
    const int index = y * kit::GlyphWidth + x;
    std::uint8_t& byte = screen.glyphs[glyph * kit::PackedGlyphSize + index / 4];
    // The first of four pixels sits in the top bits. Pixel (5, 2) has index 29: byte 7, shift 4,
    // so white turns 0x55 into 0x65.
    const int shift = 6 - 2 * (index % 4);
    const int pair = pixel == kit::PixelCode::White ? 0b10 : pixel == kit::PixelCode::Black ? 0b00 : 0b01;
    byte = static_cast<std::uint8_t>((byte & ~(0x03 << shift)) | (pair << shift));
}

ChipScreen patternScreen()
{
    ChipScreen screen = blankScreen();
    screen.registers.videoMode1 = kit::encodeVideoMode1({1, 3, 0, 0});
    for (int g = 1; g < 8; ++g) {
        for (int y = 0; y < kit::GlyphHeight; ++y) {
            for (int x = 0; x < kit::GlyphWidth; ++x) {
                // Glyph 0 is left out and stays transparent.
                const int kind = (x * g + y * (g + 1)) % 3;
                setGlyphPixel(screen, static_cast<std::uint8_t>(g), x, y,
                              kind == 0   ? kit::PixelCode::White
                              : kind == 1 ? kit::PixelCode::Black
                                          : kit::PixelCode::Transparent);
            }
        }
    }
    // Codes repeat after eight cells, attributes after four: cell 3 has background and invert,
    // cell 4 neither.
    for (int i = 0; i < kit::PalCellCount; ++i) {
        screen.cells[i].code = static_cast<std::uint8_t>(i % 8);
        screen.cells[i].attributes = {std::uint8_t(i % 2), 0, std::uint8_t((i / 2) % 2)};
    }
    for (int row = 0; row < kit::RowRegisterCount; ++row)
        screen.registers.rowBrightness[row] = static_cast<std::uint8_t>(row);
    return screen;
}

QPoint cellPixel(int cell, int x, int y)
{
    return {(cell % kit::ScreenColumns) * kit::GlyphWidth + x, (cell / kit::ScreenColumns) * kit::GlyphHeight + y};
}

}  // namespace kit::test

/*
 * Builds the default PAL screen by writing characters into a blank display memory image.
 * defaultScreen lays down the frame's sides first, then the frame rows and the text, so where two
 * writes share a cell the later one wins. Text goes through put, which turns each character into
 * its font code with codeOfCharacter; the level bar alone stores codes directly.
 */
#include "tools/fontgen/default_screen.h"

#include "tools/fontgen/default_font.h"

#include <string>
#include <string_view>

namespace fontgen {

namespace {

using kit::ScreenColumns;

constexpr int Rows = kit::PalCellCount / ScreenColumns;
constexpr std::uint8_t FirstBarCode = 0x90;

// Writes the text from a cell on; characters the font lacks show as blanks.
void put(kit::DisplayMemoryImage& screen, int row, int column, std::u32string_view text,
         kit::CellAttributes attributes = {})
{
    for (char32_t character : text) {
        // Nothing stops at the row's end: text running past the last column would go on in the
        // next row's cells, so callers keep it short enough.
        const int cell = row * ScreenColumns + column++;
        screen.codes[cell] = codeOfCharacter(character).value_or(' ');
        screen.attributes[cell] = attributes;
    }
}

void putFrameRow(kit::DisplayMemoryImage& screen, int row, char32_t left, char32_t right)
{
    std::u32string line(ScreenColumns, U'─');
    line.front() = left;
    line.back() = right;
    put(screen, row, 0, line);
}

}  // namespace

kit::DisplayMemoryImage defaultScreen()
{
    kit::DisplayMemoryImage screen;
    screen.standard = kit::VideoStandard::PAL;
    screen.codes.fill(' ');
    for (int row = 1; row < Rows - 1; ++row) {
        put(screen, row, 0, U"│");
        put(screen, row, ScreenColumns - 1, U"│");
    }
    putFrameRow(screen, 0, U'┌', U'┐');
    // The 28 characters, blanks included, fill columns 1 to 28, so the background spans the whole
    // title row between the two sides.
    put(screen, 1, 1, U"  KRT2910  EVALUATION KIT   ", {1, 0, 0});
    put(screen, 1, ScreenColumns - 1, U"│");
    // Replaces the side pieces the loop put in row 2, so it has to come after the loop.
    putFrameRow(screen, 2, U'├', U'┤');
    put(screen, 4, 2, U"On-screen display: 30 x 16");
    put(screen, 5, 2, U"Font:   defaultCM.kcm");
    put(screen, 6, 2, U"Screen: defaultDM.kdm (PAL)");
    put(screen, 8, 2, U"Attributes:");
    put(screen, 9, 4, U"BACKGROUND", {1, 0, 0});
    put(screen, 9, 16, U"BLINK", {0, 1, 0});
    put(screen, 9, 23, U"INVERT", {0, 0, 1});
    put(screen, 11, 2, U"Level");
    for (int column = 8; column < 16; ++column)
        screen.codes[11 * ScreenColumns + column] = FirstBarCode + 11;
    screen.codes[11 * ScreenColumns + 16] = FirstBarCode + 5;
    put(screen, 11, 20, U"70%");
    put(screen, 12, 2, U"← ↑ → ↓  ▲ ▼  ° ± µ  ½ ¼");
    put(screen, 13, 2, U"Ready.", {0, 1, 0});
    putFrameRow(screen, Rows - 1, U'└', U'┘');
    return screen;
}

}  // namespace fontgen

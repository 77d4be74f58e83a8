/*
 * Builds the default character image from a font file and from shapes drawn by rule, and maps
 * codes to Unicode characters and back. renderDefaultFont starts with a transparent image, renders
 * the text codes through characterOfCode, then draws lines, blocks and bars as filled rectangles;
 * each glyph enters the image through kit::putOutlined. The shape and character tables for lines
 * and blocks are read with the same offset from their first code, so their entries must stay in
 * the same order.
 */
#include "tools/fontgen/default_font.h"

#include "kit/font/outlined_glyphs.h"

#include <QFile>

#include <array>

namespace fontgen {

namespace {

using kit::PixelCode;

using Ink = kit::GlyphInk;

// Codes 0x80 to 0x8A: single box-drawing lines, as the four arms each one has.
enum Arm { Left = 1, Right = 2, Up = 4, Down = 8 };
constexpr int FirstBoxCode = 0x80;
constexpr std::array<int, 11> BoxArms = {
    Left | Right,
    Up | Down,
    Right | Down,
    Left | Down,
    Right | Up,
    Left | Up,
    Up | Down | Right,
    Up | Down | Left,
    Left | Right | Down,
    Left | Right | Up,
    Left | Right | Up | Down,
};
constexpr char32_t BoxCharacters[] = {U'─', U'│', U'┌', U'┐', U'└', U'┘', U'├', U'┤', U'┬', U'┴', U'┼'};

// Codes 0x8B to 0x8F: blocks, as the rectangle of the cell they fill (x, y, width, height).
constexpr int FirstBlockCode = 0x8B;
constexpr std::array<std::array<int, 4>, 5> Blocks = {{
    {0, 0, 12, 18},
    {0, 0, 12, 9},
    {0, 9, 12, 9},
    {0, 0, 6, 18},
    {6, 0, 6, 18},
}};
constexpr char32_t BlockCharacters[] = {U'█', U'▀', U'▄', U'▌', U'▐'};

// Codes 0x90 to 0x9B: bar graph pieces, 1 to 12 columns filled from the left.
constexpr int FirstBarCode = 0x90;
constexpr int BarCount = 12;
// Bars fill rows 4 to 13, leaving four rows free above and four below in the 18-row cell.
constexpr int BarTop = 4;
constexpr int BarHeight = 10;

// Codes 0x01 to 0x1F: arrows and symbols, rendered from the font.
constexpr char32_t Symbols[] = {
    U'←', U'↑', U'→', U'↓', U'↔', U'↕', U'▲', U'▶', U'▼', U'◀', U'•', U'°', U'±', U'µ', U'Ω', U'✓',
    U'✗', U'♪', U'♥', U'★', U'■', U'□', U'●', U'○', U'€', U'∞', U'≤', U'≥', U'≠', U'½', U'¼',
};

// Leaves out the spaces 0x20 and 0xA0, whose cells stay transparent, and the codes between 0x80
// and 0x9F, which are not rendered from the font.
bool isRenderedText(int code)
{
    return (code >= 0x01 && code <= 0x1F) || (code >= 0x21 && code <= 0x7F) || (code >= 0xA1 && code <= 0xFF);
}

// Nothing is clipped: the rectangle must lie within the 12 by 18 cell.
void fill(Ink& ink, int x, int y, int width, int height)
{
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            ink[row][column] = true;
}

// Each arm runs from the cell's edge past the centre, so lines meet those of neighbouring cells
// and corners close. Left covers columns 0 to 6 and Right 5 to 11; they share columns 5 and 6,
// where the vertical arms stand.
Ink boxInk(int arms)
{
    Ink ink{};
    if (arms & Left)
        fill(ink, 0, 8, 7, 2);
    if (arms & Right)
        fill(ink, 5, 8, 7, 2);
    if (arms & Up)
        fill(ink, 5, 0, 2, 10);
    if (arms & Down)
        fill(ink, 5, 8, 2, 10);
    return ink;
}

}  // namespace

char32_t characterOfCode(int code)
{
    if (code >= 0x01 && code <= 0x1F)
        return Symbols[code - 0x01];
    if (code == 0x7F)
        return U'⌂';
    if ((code >= 0x20 && code <= 0x7E) || (code >= 0xA0 && code <= 0xFF))
        return char32_t(code);
    if (code >= FirstBoxCode && code < FirstBoxCode + int(BoxArms.size()))
        return BoxCharacters[code - FirstBoxCode];
    if (code >= FirstBlockCode && code < FirstBlockCode + int(Blocks.size()))
        return BlockCharacters[code - FirstBlockCode];
    // Zero means that the code has no character, as for the bars from 0x90 on.
    return 0;
}

std::optional<std::uint8_t> codeOfCharacter(char32_t character)
{
    // The lowest code wins where a character occurs twice: the degree sign gives 0x0C from
    // Symbols, not 0xB0.
    for (int code = 1; code < kit::GlyphCount; ++code)
        if (characterOfCode(code) == character)
            return std::uint8_t(code);
    return std::nullopt;
}

std::optional<kit::CharacterPixelImage> renderDefaultFont(const QString& fontFile)
{
    QFile file(fontFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const kit::TextGlyphRenderer renderer(file.readAll());
    if (!renderer.isValid())
        return std::nullopt;
    kit::CharacterPixelImage image;
    image.fill(PixelCode::Transparent);
    for (int code = 0; code < kit::GlyphCount; ++code) {
        if (isRenderedText(code)) {
            // A character for which the renderer gives no ink leaves its cell transparent; the
            // rest of the font is still made.
            if (const auto ink = renderer.fittedInk(characterOfCode(code)))
                kit::putOutlined(image, code, *ink);
        }
    }
    for (int i = 0; i < int(BoxArms.size()); ++i)
        kit::putOutlined(image, FirstBoxCode + i, boxInk(BoxArms[i]));
    for (int i = 0; i < int(Blocks.size()); ++i) {
        Ink ink{};
        fill(ink, Blocks[i][0], Blocks[i][1], Blocks[i][2], Blocks[i][3]);
        kit::putOutlined(image, FirstBlockCode + i, ink);
    }
    for (int columns = 1; columns <= BarCount; ++columns) {
        Ink ink{};
        fill(ink, 0, BarTop, columns, BarHeight);
        // One column goes to 0x90 and twelve columns to 0x9B.
        kit::putOutlined(image, FirstBarCode + columns - 1, ink);
    }
    return image;
}

}  // namespace fontgen

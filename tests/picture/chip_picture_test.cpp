/*
 * Renders made-up chip screens and compares the images with colours worked out from the register
 * values. A test starts from a blank or patterned screen, sets glyph pixels, cell codes,
 * attributes or registers, and calls renderPicture with a blink phase. Cells are numbered row by
 * row, 30 to a row, and a glyph is 12 by 18 pixels; cellPixel turns a cell and a glyph position
 * into a picture position. Where expectOnlyAt is used, a stray pixel anywhere fails the test, as
 * points not listed must show the video background.
 */
#include "kit/chip/chip_registers.h"
#include "kit/picture/chip_picture.h"
#include "kit/picture/register_fields.h"
#include "tests/picture/test_screens.h"
#include "kit/picture/video_levels.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using kit::BlinkPhase;
using kit::ChipScreen;
using kit::PixelCode;
using kit::renderPicture;
using kit::VideoBackground;
using kit::test::blankScreen;
using kit::test::cellPixel;
using kit::test::setGlyphPixel;

// Levels are scaled so that 120 % is 255: 100 % is 212.5, rounded to 213, and 49 % is 104.1, thus
// 104.
const QRgb white = qRgb(213, 213, 213);  // 100 %, the power-on white level
const QRgb black = qRgb(0, 0, 0);        // 0 %

struct GlyphPoint {
    int x;
    int y;
    PixelCode pixel;
};

// Pixels at the corners and off the diagonals, so a swapped axis or pair order shows.
const GlyphPoint glyphPoints[] = {
    {0, 0, PixelCode::White},   {1, 0, PixelCode::Black},  {2, 0, PixelCode::Transparent},
    {3, 0, PixelCode::White},   {11, 0, PixelCode::Black}, {0, 17, PixelCode::White},
    {11, 17, PixelCode::Black}, {5, 9, PixelCode::White},  {0, 1, PixelCode::Black},
};

// The glyph's unlisted pixels stay as blankScreen left them, and the tests count on these being
// transparent.
ChipScreen screenWithGlyphInCell(int cell, std::uint8_t code)
{
    ChipScreen screen = blankScreen();
    for (const auto& p : glyphPoints)
        setGlyphPixel(screen, code, p.x, p.y, p.pixel);
    screen.cells[cell].code = code;
    return screen;
}

// Every pixel of the picture: the expected colours at the listed points, the video elsewhere.
void expectOnlyAt(const QImage& image, const std::map<std::pair<int, int>, QRgb>& expected)
{
    // Stops at the first wrong pixel, since a shifted picture could otherwise report a great many
    // of its 103680. The assertion leaves this function only, not the test that called it.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto found = expected.find({x, y});
            const QRgb colour = found == expected.end() ? VideoBackground : found->second;
            ASSERT_EQ(image.pixel(x, y), colour) << "at " << x << ", " << y;
        }
    }
}

// The colours of the glyph's white and black points in the cell, swapped for an inverted cell;
// transparent points are absent.
std::map<std::pair<int, int>, QRgb> glyphColours(int cell, bool inverted)
{
    std::map<std::pair<int, int>, QRgb> colours;
    for (const auto& p : glyphPoints) {
        const QPoint at = cellPixel(cell, p.x, p.y);
        // The comparison with inverted works as an exclusive or: a black point gives false, which
        // differs from inverted when that is true, and so turns white.
        if (p.pixel != PixelCode::Transparent)
            colours[{at.x(), at.y()}] = (p.pixel == PixelCode::White) != inverted ? white : black;
    }
    return colours;
}

TEST(PictureRender, GlyphPixelsAtTheirPlacesAndInvertedSwapsWhiteAndBlackOnly)
{
    const struct {
        int cell;
        bool inverted;
    } cases[] = {{2 * 30 + 3, false}, {100, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << (c.inverted ? ", inverted" : ""));
        ChipScreen screen = screenWithGlyphInCell(c.cell, 0x41);
        screen.cells[c.cell].attributes.invert = c.inverted ? 1 : 0;
        const QImage image = renderPicture(screen, BlinkPhase::Shown);
        ASSERT_EQ(image.size(), QSize(360, 288));
        expectOnlyAt(image, glyphColours(c.cell, c.inverted));
    }
}

TEST(PictureRender, GrayBackgroundFillsTransparentPixelsOfMarkedCells)
{
    struct Case {
        std::uint8_t videoMode1;
        std::uint8_t backgroundAttribute;
        std::optional<QRgb> gray;  // nothing: the video shows
    };
    // Bit 7 turns the gray mode on and bits 6-4 give the level in steps of 7 %: 0xF0 is level 7,
    // 49 %, and 0x90 is level 1, 7 %.
    const Case cases[] = {
        {0xF0, 1, qRgb(104, 104, 104)},  // gray level mode, 49 %
        {0x90, 1, qRgb(15, 15, 15)},     // 7 %
        {0x80, 1, qRgb(0, 0, 0)},        // 0 %
        {0x70, 1, std::nullopt},         // transparent mode: the attribute does nothing
        {0xF0, 0, std::nullopt},         // no attribute: the mode does nothing
    };
    const int cell = 5 * 30 + 7;
    for (const auto& c : cases) {
        ChipScreen screen = screenWithGlyphInCell(cell, 0x41);
        screen.registers.videoMode1 = c.videoMode1;
        screen.cells[cell].attributes.background = c.backgroundAttribute;
        const QImage image = renderPicture(screen, BlinkPhase::Shown);
        std::map<std::pair<int, int>, QRgb> expected;
        if (c.gray) {
            for (int y = 0; y < kit::GlyphHeight; ++y)
                for (int x = 0; x < kit::GlyphWidth; ++x)
                    expected[{cellPixel(cell, x, y).x(), cellPixel(cell, x, y).y()}] = *c.gray;
        }
        // Laid over the gray afterwards: glyphColours leaves the transparent points out, so those
        // keep the gray.
        for (const auto& [at, colour] : glyphColours(cell, false))
            expected[at] = colour;
        SCOPED_TRACE(testing::Message() << "VM1 " << std::hex << int(c.videoMode1) << " attribute "
                                        << int(c.backgroundAttribute));
        expectOnlyAt(image, expected);
    }
}

TEST(PictureRender, RowBrightnessSetsEachRowsLevels)
{
    struct Case {
        std::uint8_t rowBrightness;
        QRgb white;
        QRgb black;
    };
    // Bits 1-0 choose the white level and bits 3-2 the black one. 0xF6 ends in 0110: black 1 is 10
    // %, white 2 is 90 %.
    const Case cases[] = {
        {0x00, qRgb(255, 255, 255), qRgb(0, 0, 0)},     // 120 %, 0 %
        {0x01, qRgb(213, 213, 213), qRgb(0, 0, 0)},     // 100 %
        {0x02, qRgb(191, 191, 191), qRgb(0, 0, 0)},     // 90 %
        {0x03, qRgb(170, 170, 170), qRgb(0, 0, 0)},     // 80 %
        {0x05, qRgb(213, 213, 213), qRgb(21, 21, 21)},  // 10 %
        {0x09, qRgb(213, 213, 213), qRgb(43, 43, 43)},  // 20 %
        {0x0D, qRgb(213, 213, 213), qRgb(64, 64, 64)},  // 30 %
        {0xF6, qRgb(191, 191, 191), qRgb(21, 21, 21)},  // the unused bits count for nothing
    };
    const int row = 6;
    for (const auto& c : cases) {
        ChipScreen screen = blankScreen();
        setGlyphPixel(screen, 1, 0, 0, PixelCode::White);
        setGlyphPixel(screen, 1, 1, 0, PixelCode::Black);
        // The glyph goes into the first cell of each row, so the 15 other rows show that a row's
        // register touches no row but its own.
        for (int r = 0; r < 16; ++r)
            screen.cells[r * 30].code = 1;
        screen.registers.rowBrightness[row] = c.rowBrightness;
        const QImage image = renderPicture(screen, BlinkPhase::Shown);
        for (int r = 0; r < 16; ++r) {
            const QPoint at = cellPixel(r * 30, 0, 0);
            EXPECT_EQ(image.pixel(at), r == row ? c.white : white) << std::hex << int(c.rowBrightness) << " row " << r;
            EXPECT_EQ(image.pixel(at + QPoint(1, 0)), r == row ? c.black : black)
                << std::hex << int(c.rowBrightness) << " row " << r;
        }
    }
}

TEST(PictureRender, InvertedPixelsTakeTheRowLevelOfTheirNewColour)
{
    ChipScreen screen = blankScreen();
    setGlyphPixel(screen, 1, 0, 0, PixelCode::White);
    setGlyphPixel(screen, 1, 1, 0, PixelCode::Black);
    screen.cells[0] = {1, {0, 0, 1}};
    screen.registers.rowBrightness[0] = 0x0E;  // black 30 %, white 90 %
    const QImage image = renderPicture(screen, BlinkPhase::Shown);
    // The swap comes before the level is looked up: the white pixel takes the row's black level,
    // 30 %, and the black one its white level, 90 %.
    EXPECT_EQ(image.pixel(0, 0), qRgb(64, 64, 64));
    EXPECT_EQ(image.pixel(1, 0), qRgb(191, 191, 191));
}

TEST(PictureRender, OffsetsMoveTheWholeOverlay)
{
    struct Case {
        std::uint8_t horizontal;
        std::uint8_t vertical;
        int dx;
        int dy;
    };
    // The centre is 0x20 across and 0x10 down, and the shift is the difference: 0x1B is 27 - 32 =
    // -5, 0x13 is 19 - 16 = 3. Six bits count across and five down, so 0x60 and 0x30 are centred
    // too.
    const Case cases[] = {
        {0x21, 0x10, 1, 0},     {0x20, 0x0F, 0, -1}, {0x3F, 0x1F, 31, 15},
        {0x00, 0x00, -32, -16}, {0x1B, 0x13, -5, 3}, {0x60, 0x30, 0, 0},  // bits above the offset's count for nothing
    };
    const ChipScreen centred = kit::test::patternScreen();
    const QImage reference = renderPicture(centred, BlinkPhase::Shown);
    for (const auto& c : cases) {
        ChipScreen screen = centred;
        screen.registers.horizontalOffset = c.horizontal;
        screen.registers.verticalOffset = c.vertical;
        const QImage image = renderPicture(screen, BlinkPhase::Shown);
        ASSERT_EQ(image.size(), reference.size());
        SCOPED_TRACE(testing::Message() << "HOS " << std::hex << int(c.horizontal) << " VOS " << int(c.vertical));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Walks the moved picture and looks back to where the pixel came from. A source
                // outside the reference means the overlay has moved away from that edge, and the
                // video shows.
                const QPoint from(x - c.dx, y - c.dy);
                const QRgb colour = reference.rect().contains(from) ? reference.pixel(from) : VideoBackground;
                ASSERT_EQ(image.pixel(x, y), colour) << "at " << x << ", " << y;
            }
        }
    }
}

TEST(PictureRender, OsdDisabledShowsOnlyTheVideo)
{
    for (const auto standard : {kit::VideoStandard::PAL, kit::VideoStandard::NTSC}) {
        ChipScreen screen = kit::test::patternScreen();
        // The whole register is overwritten, which clears the enable bit and leaves at most the
        // PAL bit; the pattern stays in the cells.
        screen.registers.videoMode0 = standard == kit::VideoStandard::PAL ? kit::VM0_PAL : 0;
        const QImage image = renderPicture(screen, BlinkPhase::Shown);
        EXPECT_EQ(image.size(), kit::pictureSize(standard));
        expectOnlyAt(image, {});
    }
}

TEST(PictureRender, StandardSetsTheRowsShown)
{
    struct Case {
        std::uint8_t videoMode0;
        QSize size;
        int lastCell;
    };
    // NTSC shows 13 rows, 13 * 18 = 234 lines, ending at cell 13 * 30 - 1 = 389; PAL shows 16,
    // ending at 479.
    const Case cases[] = {{kit::VM0_ENABLE_OSD, QSize(360, 234), 389},
                          {kit::VM0_ENABLE_OSD | kit::VM0_PAL, QSize(360, 288), 479}};
    for (const auto& c : cases) {
        ChipScreen screen = blankScreen();
        screen.registers.videoMode0 = c.videoMode0;
        setGlyphPixel(screen, 1, 11, 17, PixelCode::White);
        setGlyphPixel(screen, 2, 0, 0, PixelCode::Black);
        screen.cells[c.lastCell].code = 1;
        // The first cell of the rows NTSC cuts off gets a pixel that must not turn up. PAL has no
        // cell after its last, and the check keeps the index in range.
        if (c.lastCell + 1 < kit::PalCellCount)
            screen.cells[c.lastCell + 1].code = 2;
        const QImage image = renderPicture(screen, BlinkPhase::Shown);
        ASSERT_EQ(image.size(), c.size);
        SCOPED_TRACE(c.lastCell);
        expectOnlyAt(image, {{{359, c.size.height() - 1}, white}});
    }
}

TEST(PictureRender, HiddenBlinkPhaseTakesOnlyTheGlyphsOfBlinkingCells)
{
    ChipScreen screen = blankScreen();
    // Gray mode at level 7. The blink time and duty may be 0 because the phase is handed to
    // renderPicture and not worked out from them.
    screen.registers.videoMode1 = kit::encodeVideoMode1({1, 7, 0, 0});
    setGlyphPixel(screen, 1, 0, 0, PixelCode::White);
    setGlyphPixel(screen, 1, 1, 0, PixelCode::Black);
    screen.cells[0] = {1, {0, 1, 0}};  // blinking
    screen.cells[1] = {1, {1, 1, 1}};  // blinking, on the gray background, inverted
    screen.cells[2] = {1, {0, 0, 0}};  // steady
    const QRgb gray = qRgb(104, 104, 104);

    const QImage shown = renderPicture(screen, BlinkPhase::Shown);
    EXPECT_EQ(shown.pixel(cellPixel(0, 0, 0)), white);
    EXPECT_EQ(shown.pixel(cellPixel(1, 0, 0)), black);
    EXPECT_EQ(shown.pixel(cellPixel(1, 1, 0)), white);
    EXPECT_EQ(shown.pixel(cellPixel(1, 2, 0)), gray);

    const QImage hidden = renderPicture(screen, BlinkPhase::Hidden);
    EXPECT_EQ(hidden.pixel(cellPixel(0, 0, 0)), VideoBackground);
    EXPECT_EQ(hidden.pixel(cellPixel(0, 1, 0)), VideoBackground);
    // Blinking takes away the glyph and leaves the cell's gray, also where the glyph's own pixels
    // were.
    EXPECT_EQ(hidden.pixel(cellPixel(1, 0, 0)), gray);
    EXPECT_EQ(hidden.pixel(cellPixel(1, 1, 0)), gray);
    EXPECT_EQ(hidden.pixel(cellPixel(2, 0, 0)), white);
    EXPECT_EQ(hidden.pixel(cellPixel(2, 1, 0)), black);
}

TEST(PictureRender, EachCellDrawsTheGlyphOfItsCode)
{
    // The codes lie on both sides of 0x80, where a signed byte would turn negative, and at the end
    // of the range. The remainders give the five glyphs different pixels, so a neighbour's glyph
    // cannot pass for the right one.
    const int codes[] = {0x01, 0x7F, 0x80, 0xFE, 0xFF};
    ChipScreen screen = blankScreen();
    std::map<std::pair<int, int>, QRgb> expected;
    int cell = 200;
    for (int code : codes) {
        setGlyphPixel(screen, static_cast<std::uint8_t>(code), code % 12, code % 18, PixelCode::White);
        screen.cells[cell].code = static_cast<std::uint8_t>(code);
        const QPoint at = cellPixel(cell, code % 12, code % 18);
        expected[{at.x(), at.y()}] = white;
        cell += 31;
    }
    expectOnlyAt(renderPicture(screen, BlinkPhase::Shown), expected);
}

}  // namespace

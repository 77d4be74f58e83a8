/*
 * Draws fonts into the pictures of the character list, the glyph editor, the display screen and
 * the display zoom, then checks single pixels against positions worked out by hand. It also checks
 * the reverse way, from a pointer position to a glyph, pixel or cell, and the frames drawn round a
 * selection. Most drawing tests use a font with marked corners, because a shift or a swapped axis
 * then shows in a few spots. A glyph has 12 by 18 = 216 pixels, stored one glyph after another.
 */
#include "kit/font/glyph_rendering.h"
#include "tests/font/kcm_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kit::test {
namespace {

// The colours of transparent, white and black glyph pixels. They are fully opaque, as
// QImage::pixel returns alpha too and the comparison covers it.
constexpr QRgb Gray = 0xFF808080;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Black = 0xFF000000;

// A transparent font with the four corner pixels of one glyph set: top left and bottom right
// white, top right and bottom left black.
std::unique_ptr<CharacterPixelImage> cornerFont(int glyph)
{
    auto font = std::make_unique<CharacterPixelImage>(filledImage(PixelCode::Transparent));
    (*font)[fontPixelIndex(glyph, 0, 0)] = PixelCode::White;
    (*font)[fontPixelIndex(glyph, 11, 17)] = PixelCode::White;
    (*font)[fontPixelIndex(glyph, 11, 0)] = PixelCode::Black;
    (*font)[fontPixelIndex(glyph, 0, 17)] = PixelCode::Black;
    return font;
}

// Starts from white so that a pixel the drawing fails to cover stands out against the black lines
// and gray blocks.
QImage whitePicture(QSize size)
{
    QImage picture = newPicture(size);
    picture.fill(Qt::white);
    return picture;
}

struct Spot {
    int x;
    int y;
    QRgb colour;
};

// Names the position of each wrong pixel and goes on, so one run shows the whole pattern of a
// shift.
void expectSpots(const QImage& picture, const std::vector<Spot>& spots)
{
    for (const auto& s : spots)
        EXPECT_EQ(picture.pixel(s.x, s.y), s.colour) << "at (" << s.x << ", " << s.y << ")";
}

TEST(FontGlyphRendering, CharacterListPlacesEachGlyphPixel)
{
    struct Case {
        int glyph;
        int x;  // the glyph's origin on the picture
        int y;
    } cases[] = {{0x00, 4, 4}, {0x11, 20, 26}, {0x0F, 244, 4}, {0xF0, 4, 334}, {0xFF, 244, 334}};
    // Origins start at 4 and step by 16 across and 22 down, which leaves 4 black pixels between
    // glyphs. Glyph 0x11 is in column 1, row 1: (4 + 16, 4 + 22) = (20, 26). The spots just
    // outside the corners check that gap.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.glyph);
        const auto font = cornerFont(c.glyph);
        QImage picture = whitePicture(CharacterListSize);
        DrawCharacterList(picture, *font);
        expectSpots(picture, {
                                 {c.x, c.y, White},
                                 {c.x + 11, c.y, Black},
                                 {c.x, c.y + 17, Black},
                                 {c.x + 11, c.y + 17, White},
                                 {c.x + 1, c.y, Gray},
                                 {c.x - 1, c.y, Black},
                                 {c.x, c.y - 1, Black},
                                 {c.x + 12, c.y + 17, Black},
                                 {c.x + 11, c.y + 18, Black},
                                 {0, 0, Black},
                                 {259, 355, Black},
                             });
    }
}

TEST(FontGlyphRendering, TransparentGlyphIsAGrayBlock)
{
    const auto font = std::make_unique<CharacterPixelImage>(filledImage(PixelCode::Transparent));
    QImage list = whitePicture(CharacterListSize);
    DrawCharacterList(list, *font);
    int gray = 0;
    for (int y = 0; y < list.height(); ++y)
        for (int x = 0; x < list.width(); ++x)
            gray += list.pixel(x, y) == Gray;
    // 256 glyphs of 216 pixels; an exact count also proves that no gray falls outside the glyphs.
    EXPECT_EQ(gray, 256 * 216);
    for (int y = 4; y < 22; ++y)
        for (int x = 4; x < 16; ++x)
            ASSERT_EQ(list.pixel(x, y), Gray);

    QImage editor = whitePicture(GlyphEditorSize);
    GlyphPixels buffer;
    // Filled with another code first, so the last check shows that loading overwrites the whole
    // buffer. A value-initialised GlyphPixels counts as all transparent.
    buffer.fill(PixelCode::White);
    LoadGlyphIntoEditor(editor, 0x20, *font, buffer);
    gray = 0;
    for (int y = 0; y < editor.height(); ++y)
        for (int x = 0; x < editor.width(); ++x)
            gray += editor.pixel(x, y) == Gray;
    // Each of the 216 glyph pixels is a square of 12 by 12, that is 144 picture pixels; the grid
    // lines take none of them.
    EXPECT_EQ(gray, 216 * 144);
    EXPECT_EQ(buffer, GlyphPixels{});
}

TEST(FontGlyphRendering, EditorSquaresAndGrid)
{
    const auto font = cornerFont(0x4A);
    QImage loaded = whitePicture(GlyphEditorSize);
    GlyphPixels buffer{};
    buffer.fill(PixelCode::Black);
    LoadGlyphIntoEditor(loaded, 0x4A, *font, buffer);
    // Glyph 0x4A begins at 0x4A * 216 in the font, and its pixels reach the buffer in the same
    // order.
    EXPECT_TRUE(std::equal(buffer.begin(), buffer.end(), font->begin() + 0x4A * 216));

    QImage zoomed = whitePicture(GlyphEditorSize);
    const GlyphPixels copy = buffer;
    // Drawing from the buffer must give the same picture as loading did, and must leave the buffer
    // as it was.
    DrawGlyphZoom(zoomed, buffer);
    EXPECT_EQ(buffer, copy);
    EXPECT_EQ(zoomed, loaded);

    // Squares step by 13, 12 of colour and 1 of grid, and begin at 1. Column 11 covers x from 11 *
    // 13 + 1 = 144 to 155, and row 17 covers y from 222 to 233. The lines at 156 and 234 close the
    // grid.
    expectSpots(loaded, {
                            {1, 1, White},
                            {12, 12, White},
                            {0, 0, Black},
                            {13, 1, Black},
                            {1, 13, Black},
                            {14, 1, Gray},
                            {25, 12, Gray},
                            {144, 1, Black},
                            {142, 1, Gray},
                            {155, 12, Black},
                            {1, 222, Black},
                            {144, 222, White},
                            {155, 233, White},
                            {156, 233, Black},
                            {155, 234, Black},
                            {156, 234, Black},
                        });
    // 13 lines close 12 columns and, in the next loop, 19 lines close 18 rows, each running the
    // full length of the picture.
    for (int i = 0; i <= 156; i += 13)
        for (int y = 0; y < 235; ++y)
            ASSERT_EQ(loaded.pixel(i, y), Black) << "grid column " << i;
    for (int i = 0; i <= 234; i += 13)
        for (int x = 0; x < 157; ++x)
            ASSERT_EQ(loaded.pixel(x, i), Black) << "grid row " << i;
}

TEST(FontGlyphRendering, BlankEditorKeepsItsLastColumnAndRow)
{
    QImage picture = whitePicture(GlyphEditorSize);
    blankGlyphEditor(picture);
    // The blank covers 156 by 234 pixels, so column 156 and row 234 keep the white they had
    // before.
    expectSpots(picture, {{0, 0, Gray}, {155, 233, Gray}, {156, 0, White}, {0, 234, White}, {156, 234, White}});

    QImage zoom = whitePicture(DisplayZoomSize);
    blankDisplayZoom(zoom, QColor(0xF0, 0xF0, 0xF0));
    // Unlike the editor, the zoom is blanked up to its last pixel, (111, 165).
    expectSpots(zoom, {{0, 0, 0xFFF0F0F0}, {111, 165, 0xFFF0F0F0}});
}

TEST(FontGlyphRendering, DisplayScreenPlacesEachCell)
{
    struct Case {
        int cell;
        int x;
        int y;
    } cases[] = {{0, 1, 1}, {29, 378, 1}, {31, 14, 20}, {450, 1, 286}, {479, 378, 286}};
    // The screen has 30 cells in a row and 16 rows, stepping by 13 and 19 from 1. Cell 31 is
    // column 1, row 1, at (14, 20); cell 479 is column 29, row 15, at (29 * 13 + 1, 15 * 19 + 1) =
    // (378, 286).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const auto font = cornerFont(7);
        std::array<std::uint8_t, 480> codes{};
        // The other cells hold code 0, which is transparent in this font, so only the tested cell
        // can show white.
        codes[c.cell] = 7;
        QImage picture = whitePicture(DisplayScreenSize);
        DrawDisplayScreen(picture, codes, *font);
        expectSpots(picture, {
                                 {c.x, c.y, White},
                                 {c.x + 11, c.y, Black},
                                 {c.x, c.y + 17, Black},
                                 {c.x + 11, c.y + 17, White},
                                 {c.x + 1, c.y, Gray},
                                 {c.x - 1, c.y, Black},
                                 {c.x + 12, c.y + 18, Black},
                             });
    }
    const auto font = std::make_unique<CharacterPixelImage>(filledImage(PixelCode::White));
    std::array<std::uint8_t, 480> codes{};
    QImage picture = whitePicture(DisplayScreenSize);
    DrawDisplayScreen(picture, codes, *font);
    // With an all-white font the black pixels left are the dividing lines. 30 * 13 + 1 = 391 and
    // 16 * 19 + 1 = 305 include the closing line on the right and at the bottom.
    for (int y = 0; y < 305; ++y)
        for (int x = 0; x < 391; ++x)
            ASSERT_EQ(picture.pixel(x, y), (x % 13 == 0 || y % 19 == 0) ? Black : White) << x << "," << y;
}

TEST(FontGlyphRendering, displayZoomCentre)
{
    struct Case {
        int cell;
        int centre;
    } cases[] = {{0, 31},  {479, 448}, {45, 45},   {29, 58}, {30, 31},
                 {59, 58}, {450, 421}, {449, 448}, {31, 31}, {420, 421}};
    // The centre is held at least one cell from each edge, so that a full block of three by three
    // fits. Cell 29 is in row 0, column 29, and moves to row 1, column 28, which is 1 * 30 + 28 =
    // 58. Cell 45 is already inside and stays.
    for (const auto& c : cases)
        EXPECT_EQ(displayZoomCentre(c.cell), c.centre) << c.cell;
}

TEST(FontGlyphRendering, DisplayZoomShowsTheBlockAroundTheCell)
{
    struct Case {
        int cell;
        std::vector<int> shown;  // row by row
    } cases[] = {
        {0, {0, 1, 2, 30, 31, 32, 60, 61, 62}},
        {479, {417, 418, 419, 447, 448, 449, 477, 478, 479}},
        {45, {14, 15, 16, 44, 45, 46, 74, 75, 76}},
    };
    // Glyph n shows in its top left pixel whether it is the n-th of the block: a cell's code is
    // its place in the expected block plus 1, and only that glyph is white where tested.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        std::array<std::uint8_t, 480> codes{};
        // Codes 1 to 9 are used because the cells outside the block keep code 0; a wrong cell in
        // the block would then show as gray.
        for (int place = 0; place < 9; ++place)
            codes[c.shown[place]] = std::uint8_t(place + 1);
        for (int place = 0; place < 9; ++place) {
            auto font = std::make_unique<CharacterPixelImage>(filledImage(PixelCode::Transparent));
            // Turns just one glyph white, so exactly one place of the block may be white in this
            // round.
            std::fill_n(font->begin() + (place + 1) * 216, 216, PixelCode::White);
            QImage picture = whitePicture(DisplayZoomSize);
            DrawDisplayZoom(picture, c.cell, codes, *font);
            const int i = place % 3, j = place / 3;
            for (int other = 0; other < 9; ++other) {
                // A zoomed glyph is 12 * 3 = 36 wide and 18 * 3 = 54 high, and one line before it
                // gives steps of 37 and 55.
                const int x = other % 3 * 37 + 1, y = other / 3 * 55 + 1;
                EXPECT_EQ(picture.pixel(x, y), other == place ? White : Gray) << "block " << other;
            }
            // The block's first and last glyph pixel squares, and the black lines around them.
            const int x0 = i * 37 + 1, y0 = j * 55 + 1;
            expectSpots(picture, {
                                     {x0, y0, White},
                                     {x0 + 2, y0 + 2, White},
                                     {x0 + 35, y0 + 53, White},
                                     {x0 - 1, y0, Black},
                                     {x0, y0 - 1, Black},
                                     {x0 + 36, y0 + 53, Black},
                                     {x0 + 35, y0 + 54, Black},
                                 });
        }
    }
}

TEST(FontGlyphRendering, ZoomPixelsAreThreeByThreeSquares)
{
    auto font = cornerFont(1);
    std::array<std::uint8_t, 480> codes{};
    codes.fill(1);
    QImage picture = whitePicture(DisplayZoomSize);
    // Cell 100 is away from the edges and all codes are equal, so the nine places show the same
    // glyph and the spots can be taken from any of them.
    DrawDisplayZoom(picture, 100, codes, *font);
    // The glyph's top right pixel is black at x 34 to 36, next to the dividing line at 37. The
    // last place starts at (75, 111), so its bottom right pixel begins at (75 + 33, 111 + 51) =
    // (108, 162) and ends at (110, 164), just inside the closing lines.
    expectSpots(picture, {
                             {1, 1, White},
                             {3, 3, White},
                             {4, 1, Gray},
                             {1, 4, Gray},
                             {34, 1, Black},
                             {36, 3, Black},
                             {0, 0, Black},
                             {37, 1, Black},
                             {108, 162, White},
                             {110, 164, White},
                             {107, 162, Gray},
                             {111, 165, Black},
                             {111, 164, Black},
                             {110, 165, Black},
                             {75, 111, White},
                             {74, 110, Black},
                         });
}

TEST(FontGlyphRendering, PointerOnTheCharacterList)
{
    struct Case {
        QPoint position;
        std::optional<int> glyph;
    } cases[] = {
        {{0, 0}, 0},       {{1, 1}, 0},     {{17, 23}, 0},   {{18, 0}, 1},   {{2, 24}, 16},  {{255, 351}, 255},
        {{256, 352}, 255}, {{257, 10}, {}}, {{10, 353}, {}}, {{-20, 0}, {}}, {{0, -30}, {}},
    };
    // Each glyph owns an area of 16 by 22 pixels counted from 2, so x = 17 still belongs to column
    // 0 and 18 to column 1. The first two pixels count as part of the first glyph, and positions
    // past 256 across or 352 down give none.
    for (const auto& c : cases)
        EXPECT_EQ(characterListGlyphAt(c.position), c.glyph) << c.position.x() << "," << c.position.y();
}

TEST(FontGlyphRendering, PointerOnTheGlyphEditor)
{
    struct Case {
        QPoint position;
        std::optional<QPoint> pixel;
    } cases[] = {
        {{0, 0}, QPoint(0, 0)}, {{12, 12}, QPoint(0, 0)}, {{13, 0}, QPoint(1, 0)}, {{155, 233}, QPoint(11, 17)},
        {{156, 100}, {}},       {{100, 234}, {}},         {{-20, 0}, {}},
    };
    // A square owns the grid line on its left and top: x = 0 to 12 is column 0 and 13 starts
    // column 1. The closing lines at 156 and 234 belong to no pixel.
    for (const auto& c : cases)
        EXPECT_EQ(glyphEditorPixelAt(c.position), c.pixel) << c.position.x() << "," << c.position.y();
}

TEST(FontGlyphRendering, PointerOnTheDisplayScreen)
{
    struct Case {
        QPoint position;
        std::optional<int> cell;
    } cases[] = {
        {{0, 0}, 0},    {{12, 18}, 0},  {{13, 19}, 31}, {{389, 303}, 479},
        {{389, 0}, 29}, {{390, 0}, {}}, {{0, 304}, {}}, {{-14, 0}, {}},
    };
    // The same rule with steps of 13 and 19: (13, 19) is column 1, row 1, so cell 31, while 390
    // and 304 lie on the closing lines and give no cell.
    for (const auto& c : cases)
        EXPECT_EQ(displayScreenCellAt(c.position), c.cell) << c.position.x() << "," << c.position.y();
}

TEST(FontGlyphRendering, SelectionFrames)
{
    struct Case {
        const char* name;
        QSize size;
        QRect frame;
        // Given apart from the rectangle, so the test fixes which pixels are painted and not
        // merely how the rectangle is measured.
        QPoint first;  // the frame's top left and bottom right pixels
        QPoint last;
    } cases[] = {
        {"list, glyph 0", CharacterListSize, characterListFrame({0, 0}), {2, 2}, {17, 23}},
        {"list, glyph 0x11", CharacterListSize, characterListFrame({20, 30}), {18, 24}, {33, 45}},
        {"list, glyph 0xFF", CharacterListSize, characterListFrame({255, 351}), {242, 332}, {257, 353}},
        {"screen, cell 0", DisplayScreenSize, displayScreenFrame({0, 0}), {0, 0}, {13, 19}},
        {"screen, cell 31", DisplayScreenSize, displayScreenFrame({13, 19}), {13, 19}, {26, 38}},
        {"screen, cell 479", DisplayScreenSize, displayScreenFrame({389, 303}), {377, 285}, {390, 304}},
    };
    // A list frame is the 16 by 22 area round a glyph, and the one for glyph 0x11 starts at (2 +
    // 16, 2 + 22) = (18, 24). A screen frame lies on the dividing lines, so those of cells 0 and
    // 31 meet at (13, 19).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage picture = newPicture(c.size);
        drawSelectionFrame(picture, c.frame, true);
        const int midX = (c.first.x() + c.last.x()) / 2, midY = (c.first.y() + c.last.y()) / 2;
        // The corners and two sides are white, while the middle and the pixel just inside the
        // corner stay black: the frame is one pixel thick and not filled.
        expectSpots(picture, {
                                 {c.first.x(), c.first.y(), White},
                                 {c.last.x(), c.last.y(), White},
                                 {c.last.x(), c.first.y(), White},
                                 {c.first.x(), c.last.y(), White},
                                 {midX, c.first.y(), White},
                                 {c.first.x(), midY, White},
                                 {c.first.x() + 1, c.first.y() + 1, Black},
                                 {midX, midY, Black},
                             });
        // A frame may touch the picture's edge, as for cell 0 on the left and cell 479 on the
        // right; there is no neighbouring pixel to read there.
        if (c.first.x() > 0)
            expectSpots(picture, {{c.first.x() - 1, c.first.y(), Black}});
        if (c.last.x() + 1 < c.size.width())
            expectSpots(picture, {{c.last.x() + 1, c.last.y(), Black}});
        // Drawing the same frame with false paints it black again, which restores the picture
        // exactly because it was black before.
        drawSelectionFrame(picture, c.frame, false);
        EXPECT_EQ(picture, newPicture(c.size));
    }
}

}  // namespace
}  // namespace kit::test

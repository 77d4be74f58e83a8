// Cells cut, copied and pasted: within the program with their attributes, as text for others.
#include "kit/display/cell_block.h"
#include "kit/display/screen_text.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

// Each cell's code is its index modulo 256 and its three attributes are the low three bits of that
// index, so a test can tell from a cell's contents where it was copied from.
DisplayMemoryImage numberedScreen(VideoStandard standard = VideoStandard::PAL)
{
    DisplayMemoryImage screen;
    screen.standard = standard;
    for (int cell = 0; cell < PalCellCount; ++cell) {
        screen.codes[cell] = std::uint8_t(cell);
        screen.attributes[cell] = {std::uint8_t(cell & 1), std::uint8_t(cell >> 1 & 1), std::uint8_t(cell >> 2 & 1)};
    }
    return screen;
}

TEST(DisplayCellBlock, CopiedCellsPasteElsewhereWithTheirAttributesAndAreClippedAtTheEdges)
{
    const DisplayMemoryImage source = numberedScreen();
    // Column 2 and row 1 start at cell 1 * 30 + 2 = 32, and the second row follows 30 cells later
    // at 62.
    const CellBlock block = copyCells(source, QRect(2, 1, 3, 2));
    EXPECT_EQ(block.codes, (std::vector<std::uint8_t>{32, 33, 34, 62, 63, 64}));

    DisplayMemoryImage target{};
    EXPECT_EQ(pasteCells(target, block, 10 * 30 + 4), QRect(4, 10, 3, 2));
    EXPECT_EQ(target.codes[10 * 30 + 4], 32);
    EXPECT_EQ(target.attributes[11 * 30 + 6], source.attributes[64]);

    DisplayMemoryImage ntsc{};
    ntsc.standard = VideoStandard::NTSC;
    // The target is column 28 of row 12. Columns 28 and 29 take the block's first two cells, the
    // third would fall past column 29, and row 13 is outside an NTSC screen, which leaves 2 by 1.
    EXPECT_EQ(pasteCells(ntsc, block, 12 * 30 + 28), QRect(28, 12, 2, 1)) << "a column and a row beyond";
    EXPECT_EQ(ntsc.codes[12 * 30 + 29], 33);
    EXPECT_EQ(ntsc.codes[13 * 30 + 28], 0) << "the rows an NTSC screen does not show are kept";
}

TEST(DisplayCellBlock, BytesCarryTheBlockAndRefuseAnythingElse)
{
    const CellBlock block = copyCells(numberedScreen(), QRect(25, 3, 5, 4));
    EXPECT_EQ(cellBlockFromBytes(cellBlockBytes(block)), block);
    const QByteArray bytes = cellBlockBytes(block);
    // One byte too few and one too many are both refused, so the length has to match the block
    // exactly.
    const QByteArray refused[] = {"",          "KC1\n",      bytes.left(bytes.size() - 1),
                                  bytes + "x", "plain text", QByteArray("KC1\n\x1F\x01", 6) + QByteArray(62, 'a')};
    for (const QByteArray& odd : refused)
        EXPECT_FALSE(cellBlockFromBytes(odd)) << odd.toStdString();
}

TEST(DisplayCellBlock, TextIsOneLinePerRowWithControlCodesAsSpaces)
{
    DisplayMemoryImage screen{};
    screen.codes.fill(' ');
    const QByteArray row = "KRT\xB0\x01\x90";
    std::copy(row.begin(), row.end(), screen.codes.begin());
    // Cell 30 is the first of the second row.
    screen.codes[30] = 'Z';
    // 0xB0 comes out as the degree sign, while 0x01 and 0x90 each become a space. Trailing spaces
    // stay and the last row ends in a newline too.
    EXPECT_EQ(cellBlockText(copyCells(screen, QRect(0, 0, 6, 2))), QString::fromUtf8("KRT\u00B0  \nZ     \n"));
}

// Text pasted gives the codes the screen text command gives the same characters.
TEST(DisplayCellBlock, TextBecomesTheCellsAScreenTextGives)
{
    QString reason;
    // CR LF counts as one line break and the final newline adds no third row. The second line has
    // four characters and is filled up to the five columns of the first.
    const auto block = cellBlockFromText(QString::fromUtf8("HELLO\r\n21\u00B0C\n"), reason);
    ASSERT_TRUE(block) << reason.toStdString();
    EXPECT_EQ(block->columns, 5);
    EXPECT_EQ(block->rows, 2);
    DisplayMemoryImage screen;
    // The literal is split before the C, which would otherwise be read as another digit of the
    // \xB0 escape.
    ASSERT_TRUE(screenFromText(screen,
                               "HELLO\n21\xC2\xB0"
                               "C\n",
                               VideoStandard::PAL, "screen.txt"));
    EXPECT_EQ(*block, copyCells(screen, QRect(0, 0, 5, 2)));

    const auto wide = cellBlockFromText(QString(40, 'x'), reason);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->columns, ScreenColumns) << "cut at the screen's width";

    // U+00E9 is in Latin-1 and passes, so the reason names the euro sign.
    EXPECT_FALSE(cellBlockFromText(QString::fromUtf8("caf\u00E9 \u20AC"), reason));
    EXPECT_EQ(reason, "character U+20AC is not in Latin-1");
    EXPECT_FALSE(cellBlockFromText("\n", reason));
    EXPECT_EQ(reason, "no characters");
}

TEST(DisplayCellBlock, ClearingBlanksAndAttributesToggleOverTheRectangle)
{
    DisplayMemoryImage screen = numberedScreen();
    clearCells(screen, QRect(0, 0, 2, 1));
    EXPECT_EQ(screen.codes[1], ' ');
    EXPECT_EQ(screen.attributes[1], CellAttributes{});
    EXPECT_EQ(screen.codes[2], 2);

    const QRect cells(0, 1, 4, 1);
    // Of cells 30 to 33 the first two blink and the last two do not, as bit 1 of the index
    // decides. This mixed start makes the first toggle set all four.
    toggleAttribute(screen, cells, &CellAttributes::blink);
    for (int cell = 30; cell < 34; ++cell)
        EXPECT_EQ(screen.attributes[cell].blink, 1) << "set on all as some lacked it";
    toggleAttribute(screen, cells, &CellAttributes::blink);
    for (int cell = 30; cell < 34; ++cell)
        EXPECT_EQ(screen.attributes[cell].blink, 0) << "cleared as all had it";
    // Cell 34 lies just right of the rectangle and keeps its blink of 1.
    EXPECT_EQ(screen.attributes[34].blink, 34 >> 1 & 1);
}

}  // namespace
}  // namespace kit

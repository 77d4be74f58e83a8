// The text cursor and the selected rectangle of the Display Memory File Builder's screen.
#include "kit/display/screen_cursor.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

// Cells are numbered row * 30 + column. From 47, which is row 1, column 17, home gives 30, end 59
// and enter 60. Cell 365 is in row 12, the last of NTSC, and down would reach 395, past its 390
// cells. The result of move tells whether the cell changed.
TEST(DisplayScreenCursor, MovesStopAtTheEdgesOfTheStandardsRows)
{
    const struct {
        const char* name;
        VideoStandard standard;
        int from;
        CursorMove how;
        int to;
        bool moved;
    } cases[] = {
        {"right", VideoStandard::PAL, 0, CursorMove::Right, 1, true},
        {"left at the row start", VideoStandard::PAL, 30, CursorMove::Left, 30, false},
        {"right at the row end", VideoStandard::PAL, 29, CursorMove::Right, 29, false},
        {"up in the first row", VideoStandard::PAL, 5, CursorMove::Up, 5, false},
        {"down", VideoStandard::PAL, 5, CursorMove::Down, 35, true},
        {"down in the last PAL row", VideoStandard::PAL, 455, CursorMove::Down, 455, false},
        {"down in the last NTSC row", VideoStandard::NTSC, 365, CursorMove::Down, 365, false},
        {"home", VideoStandard::PAL, 47, CursorMove::RowStart, 30, true},
        {"end", VideoStandard::PAL, 47, CursorMove::RowEnd, 59, true},
        {"enter", VideoStandard::PAL, 47, CursorMove::NextRowStart, 60, true},
        {"enter in the last row", VideoStandard::NTSC, 365, CursorMove::NextRowStart, 365, false},
        {"next wraps to the next row", VideoStandard::PAL, 29, CursorMove::Next, 30, true},
        {"next on the last cell", VideoStandard::PAL, 479, CursorMove::Next, 479, false},
        {"previous wraps to the row before", VideoStandard::PAL, 30, CursorMove::Previous, 29, true},
        {"previous on the first cell", VideoStandard::PAL, 0, CursorMove::Previous, 0, false},
    };
    for (const auto& c : cases) {
        ScreenCursor cursor(c.standard);
        cursor.place(c.from, false);
        EXPECT_EQ(cursor.move(c.how, false), c.moved) << c.name;
        EXPECT_EQ(cursor.cell(), c.to) << c.name;
        EXPECT_FALSE(cursor.hasSelection()) << c.name;
    }
}

// The anchor stays where the cursor was last placed without extending; the rectangle spans anchor
// and cursor, whichever is further up or left.
TEST(DisplayScreenCursor, ExtendingSelectsTheRectangleFromTheAnchorEitherWay)
{
    ScreenCursor cursor;
    // Row 2, column 5 is cell 65. Down gives 95 and two steps left 93, so columns 3 to 5 of rows 2
    // and 3 are selected.
    cursor.place(2 * 30 + 5, false);
    cursor.move(CursorMove::Down, true);
    cursor.move(CursorMove::Left, true);
    cursor.move(CursorMove::Left, true);
    EXPECT_TRUE(cursor.hasSelection());
    EXPECT_EQ(cursor.selection(), QRect(QPoint(3, 2), QPoint(5, 3)));
    EXPECT_EQ(cursor.cell(), 3 * 30 + 3);
    // The anchor is still cell 65, so the rectangle now runs from the top left corner to column 5,
    // row 2.
    cursor.place(0, true);
    EXPECT_EQ(cursor.selection(), QRect(QPoint(0, 0), QPoint(5, 2)));
    cursor.move(CursorMove::Right, false);
    EXPECT_FALSE(cursor.hasSelection());
    EXPECT_EQ(cursor.selection(), QRect(1, 0, 1, 1));
}

// The row is limited to 12 and the column kept, so cell 454 becomes 364. The anchor, cell 10,
// already fits and stays, which shortens the selection.
TEST(DisplayScreenCursor, SwitchingToNtscBringsTheCursorOntoItsRows)
{
    ScreenCursor cursor;
    cursor.place(10, false);
    cursor.place(15 * 30 + 4, true);
    cursor.setStandard(VideoStandard::NTSC);
    EXPECT_EQ(cursor.cell(), 12 * 30 + 4);
    EXPECT_EQ(cursor.selection(), QRect(QPoint(4, 0), QPoint(10, 12)));
}

}  // namespace
}  // namespace kit

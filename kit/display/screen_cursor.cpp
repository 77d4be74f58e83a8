/*
 * Moves a cursor over a grid of 30 columns and the video standard's rows, and derives the selected
 * rectangle from two corners, the anchor and the cursor. Each change leaves both points on the
 * grid, and the anchor follows the cursor unless the caller is extending the selection.
 */
#include "kit/display/screen_cursor.h"

#include <algorithm>

namespace kit {

ScreenCursor::ScreenCursor(VideoStandard standard) : standard(standard)
{
}

int ScreenCursor::rows() const
{
    return CellCount(standard) / ScreenColumns;
}

QPoint ScreenCursor::clamped(QPoint position) const
{
    return {std::clamp(position.x(), 0, ScreenColumns - 1), std::clamp(position.y(), 0, rows() - 1)};
}

int ScreenCursor::cell() const
{
    return at.y() * ScreenColumns + at.x();
}

QRect ScreenCursor::selection() const
{
    return QRect(QPoint(std::min(anchor.x(), at.x()), std::min(anchor.y(), at.y())),
                 QPoint(std::max(anchor.x(), at.x()), std::max(anchor.y(), at.y())));
}

void ScreenCursor::setStandard(VideoStandard newStandard)
{
    // Set before clamping, since clamped() counts the rows of this standard: from PAL to NTSC, row
    // 15 becomes row 12.
    standard = newStandard;
    anchor = clamped(anchor);
    at = clamped(at);
}

void ScreenCursor::place(int cell, bool extend)
{
    at = clamped({cell % ScreenColumns, cell / ScreenColumns});
    if (!extend)
        anchor = at;
}

bool ScreenCursor::move(CursorMove how, bool extend)
{
    QPoint next = at;
    const int lastColumn = ScreenColumns - 1;
    switch (how) {
    case CursorMove::Left:
        next.rx() -= 1;
        break;
    case CursorMove::Right:
        next.rx() += 1;
        break;
    case CursorMove::Up:
        next.ry() -= 1;
        break;
    case CursorMove::Down:
        next.ry() += 1;
        break;
    case CursorMove::RowStart:
        next.setX(0);
        break;
    case CursorMove::RowEnd:
        next.setX(lastColumn);
        break;
    case CursorMove::NextRowStart:
        next = {0, at.y() + 1};
        break;
    case CursorMove::Next:
        next = at.x() < lastColumn ? QPoint(at.x() + 1, at.y()) : QPoint(0, at.y() + 1);
        break;
    case CursorMove::Previous:
        next = at.x() > 0 ? QPoint(at.x() - 1, at.y()) : QPoint(lastColumn, at.y() - 1);
        break;
    }
    // A step off the top or bottom is dropped whole. Clamping alone would take Next from the last
    // cell to column 0 of the same row.
    if (next.y() < 0 || next.y() >= rows())
        next = at;
    next = clamped(next);
    const bool moved = next != at;
    at = next;
    // This runs for a refused move too, so an arrow key at the edge still drops the selection.
    if (!extend)
        anchor = at;
    return moved;
}

}  // namespace kit

#pragma once

#include "kit/display/display_memory_image.h"

#include <QRect>

namespace kit {

// The ways the text cursor of a screen moves: by the arrow keys, Home and End, and Enter (to the
// next row's start). Next and Previous step through the cells row after row, as typing and
// Backspace do.
enum class CursorMove { Left, Right, Up, Down, RowStart, RowEnd, NextRowStart, Next, Previous };

// The text cursor of a screen and the rectangle of cells selected from an anchor to it, on the
// rows of the screen's standard. Positions are cells (row * 30 + column).
class ScreenCursor {
public:
    explicit ScreenCursor(VideoStandard standard = VideoStandard::PAL);

    int cell() const;
    // The selected cells as columns (x) and rows (y); the cursor's cell alone when nothing is
    // selected.
    QRect selection() const;
    bool hasSelection() const { return anchor != at; }

    // Keeps the cursor and the anchor on the standard's rows.
    void setStandard(VideoStandard standard);
    // Puts the cursor on the cell; extending keeps the anchor, else the anchor comes along.
    void place(int cell, bool extend);
    // False when the cursor could not move (at the edge it goes no further).
    bool move(CursorMove how, bool extend);

private:
    int rows() const;
    QPoint clamped(QPoint position) const;

    VideoStandard standard;
    QPoint anchor{0, 0};
    QPoint at{0, 0};
};

}  // namespace kit

#pragma once

namespace ui {

// Shows the hourglass over the whole application while it lives, then restores the cursor
// that was there before, whichever way the scope is left.
class HourglassCursor {
public:
    HourglassCursor();
    ~HourglassCursor();
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;
};

}  // namespace ui

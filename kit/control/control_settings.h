#pragma once

#include "kit/control/control_registers.h"

#include <array>

namespace kit {

constexpr int BrightnessRows = 16;

// What the Controls tab shows of the registers that shape the picture on the screen: the fields
// of its controls (-1 where a control has no selection yet), the offsets of the last reads, and
// the levels of every row it has shown (-1 for a row never read).
struct ControlSettings {
    Video0Fields video0;
    Video1Fields video1;
    int horizontalOffset = 0;
    int verticalOffset = 0;
    std::array<RowColorFields, BrightnessRows> rows{};
};

}  // namespace kit

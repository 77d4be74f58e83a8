#pragma once

#include "kit/display/display_memory_image.h"
#include "kit/undo/edit_history.h"

#include <QPoint>

namespace kit {

// What the Display Memory File Builder showed around its screen in one state of its history:
// the selected cell and whether its zoom, address and attributes were shown.
struct DisplayBuilderView {
    int SelectedCell = -1;
    QPoint screenClick{-1, -1};
    bool cellShown = false;

    bool operator==(const DisplayBuilderView&) const = default;
};

using DisplayBuilderHistory = EditHistory<DisplayMemoryImage, DisplayBuilderView>;

}  // namespace kit

#pragma once

class QGroupBox;

namespace kit {

// Fills the box with the three 12 x 12 colour squares and their names: White, Black, Transparent.
void fillLegendBox(QGroupBox& box);

}  // namespace kit

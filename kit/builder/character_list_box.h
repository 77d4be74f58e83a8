#pragma once

class QGroupBox;

namespace ui {
class ImageControl;
}

namespace kit {

// Fills the box with the character list picture and its hexadecimal labels, 0 to F above
// (columns) and to the left (rows); returns the picture.
ui::ImageControl* FillCharacterListBox(QGroupBox& box);

}  // namespace kit

#pragma once

class QGroupBox;

namespace kit {

class ZoomedImageControl;

// Fills the box with the character list picture and its hexadecimal labels, 0 to F above
// (columns) and to the left (rows); returns the picture, which can be zoomed.
ZoomedImageControl* fillCharacterListBox(QGroupBox& box);

}  // namespace kit

#pragma once

#include "kit/link/register_map.h"

#include <QString>

class QComboBox;

namespace kit {

// Fills the list with one item "0xNN description" for each address from first to last, in steps
// of step, each carrying its address; an address the map does not describe gets the fallback.
// The item of the selected address becomes the current one.
void FillRegisterCombo(QComboBox* combo, int first, int last, const kit::RegisterNameTable::NameMap& names,
                       const QString& fallback, int selected, int step);

}  // namespace kit

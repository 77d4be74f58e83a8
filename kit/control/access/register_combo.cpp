/*
 * Rebuilds an address list from scratch, so filling the same box again does not pile up items.
 */
#include "register_combo.h"

#include "register_access_texts.h"

#include <QComboBox>

namespace kit {

void FillRegisterCombo(QComboBox* combo, int first, int last, const krt::RegisterNameTable::NameMap& names,
                       const QString& fallback, int selected, int step)
{
    combo->clear();
    // The step must be positive, or the loop would not reach its end. If it skips the selected
    // address, the first item stays current.
    for (int address = first; address <= last; address += step) {
        const QString text = krt::RegisterNameTable::lookup(names, address).value_or(fallback);
        combo->addItem(RegisterItemText(address, text), address);
        if (address == selected)
            combo->setCurrentIndex(combo->count() - 1);
    }
}

}  // namespace kit

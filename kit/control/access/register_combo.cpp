#include "kit/control/access/register_combo.h"

#include "kit/control/access/register_access_texts.h"

#include <QComboBox>

namespace kit {

void FillRegisterCombo(QComboBox* combo, int first, int last, const kit::RegisterNameTable::NameMap& names,
                       const QString& fallback, int selected, int step)
{
    combo->clear();
    for (int address = first; address <= last; address += step) {
        const QString text = kit::RegisterNameTable::lookup(names, address).value_or(fallback);
        combo->addItem(registerItemText(address, text), address);
        if (address == selected)
            combo->setCurrentIndex(combo->count() - 1);
    }
}

}  // namespace kit

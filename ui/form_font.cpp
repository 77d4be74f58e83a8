#include "form_font.h"

namespace ui {

QFont formFont()
{
    return QFont("DejaVu Sans Condensed", 8);
}

}  // namespace ui

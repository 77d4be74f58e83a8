#include "builder/file_dialog.h"

#include "default_extension.h"
#include "dialogs.h"

namespace kit {

bool FileDialog::Execute()
{
    const auto chosen = kind == Kind::Open ? ui::dialogs().openFileName("Open", filter, FileName)
                                           : ui::dialogs().saveFileName("Save As", filter, FileName);
    if (!chosen)
        return false;
    FileName = ui::WithDefaultExtension(*chosen, defaultExtension);
    return true;
}

}  // namespace kit

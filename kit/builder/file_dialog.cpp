#include "builder/file_dialog.h"

#include "default_extension.h"
#include "dialogs.h"

namespace kit {

bool FileDialog::Execute()
{
    const auto chosen = kind == Kind::Open
                            ? ui::dialogs().openFileName(caption.isEmpty() ? "Open" : caption, filter, FileName)
                            : ui::dialogs().saveFileName(caption.isEmpty() ? "Save As" : caption, filter, FileName);
    if (!chosen)
        return false;
    FileName = ui::WithDefaultExtension(*chosen, defaultExtension);
    return true;
}

}  // namespace kit

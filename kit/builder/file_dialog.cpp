/*
 * Runs an open or save dialog and remembers the folder of the chosen file by default extension.
 * The table of folders is shared by all FileDialog objects and lasts until the program ends; a
 * dialog's own file name goes before it.
 */
#include "kit/builder/file_dialog.h"

#include "ui/text/default_extension.h"
#include "ui/dialogs.h"

#include <QFileInfo>
#include <QHash>
#include <QCoreApplication>

namespace kit {

namespace {

// The folder of the file of each kind (by its default extension) last chosen in any dialog.
QHash<QString, QString>& kindFolders()
{
    static QHash<QString, QString> folders;
    return folders;
}

}  // namespace

bool FileDialog::execute()
{
    const QString folder = kindFolders().value(defaultExtension);
    // The slash marks the text as a folder; without it the last folder's name could be taken for a
    // file name.
    const QString initial = FileName.isEmpty() && !folder.isEmpty() ? folder + '/' : FileName;
    const auto chosen =
        kind == Kind::Open
            ? ui::dialogs().openFileName(
                  caption.isEmpty() ? QCoreApplication::translate("kit::FileDialog", "Open") : caption, filter, initial)
            : ui::dialogs().saveFileName(caption.isEmpty() ? QCoreApplication::translate("kit::FileDialog", "Save As")
                                                           : caption,
                                         filter, initial);
    // Cancelling leaves FileName and the remembered folder as they were.
    if (!chosen)
        return false;
    FileName = ui::withDefaultExtension(*chosen, defaultExtension);
    kindFolders().insert(defaultExtension, QFileInfo(FileName).absolutePath());
    return true;
}

}  // namespace kit

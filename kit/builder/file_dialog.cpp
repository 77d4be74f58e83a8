#include "font/tab/file_dialog.h"

#include "dialogs.h"

#include <QFileInfo>

namespace kit {

bool FileDialog::Execute()
{
    const auto chosen = kind == Kind::Open ? ui::dialogs().openFileName("Open", filter, FileName)
                                           : ui::dialogs().saveFileName("Save As", filter, FileName);
    if (!chosen)
        return false;
    FileName = WithDefaultExtension(*chosen, defaultExtension);
    return true;
}

QString WithDefaultExtension(const QString& fileName, const QString& defaultExtension)
{
    const QFileInfo info(fileName);
    if (!info.suffix().isEmpty() || info.exists())
        return fileName;
    return fileName + '.' + defaultExtension;
}

}  // namespace kit

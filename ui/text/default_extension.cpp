/*
 * Looks at the disk as well as the name: an existing "README" stays, a new "notes" becomes
 * "notes.txt".
 */
#include "ui/text/default_extension.h"

#include <QFileInfo>

namespace ui {

QString withDefaultExtension(const QString& fileName, const QString& extension)
{
    const QFileInfo info(fileName);
    if (!info.suffix().isEmpty() || info.exists())
        return fileName;
    return fileName + '.' + extension;
}

}  // namespace ui

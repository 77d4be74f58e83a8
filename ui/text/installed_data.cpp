/*
 * Joins a path fixed at build time to the running program's folder and tidies it as text.
 */
#include "ui/text/installed_data.h"

#include <QCoreApplication>
#include <QDir>

namespace ui {

QString installedDataFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + KRT2910_DATA_FROM_PROGRAM);
}

}  // namespace ui

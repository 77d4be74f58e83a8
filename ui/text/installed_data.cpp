#include "installed_data.h"

#include <QCoreApplication>
#include <QDir>

namespace ui {

QString InstalledDataFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + KRT2910_DATA_FROM_PROGRAM);
}

}  // namespace ui

#include "python/module_default_font.h"

#include "kit/files/file_names.h"
#include "kit/picture/screen_files.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace pykit {

namespace {

// The folder of the module's own file, and the installation's data folder seen from it.
QStringList moduleFolders()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&defaultFontOfScreen), &info) == 0 || !info.dli_fname)
        return {};
    const QString folder = QFileInfo(kit::nameFromBytes(info.dli_fname)).absolutePath();
    return {folder, QDir::cleanPath(folder + "/" + KRT_PYTHON_DATA_FROM_MODULE)};
}

}  // namespace

QString defaultFontOfScreen(const QString& screenFile)
{
    return kit::screenFontFile(screenFile, moduleFolders());
}

}  // namespace pykit

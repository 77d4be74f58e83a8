/*
 * Finds the installation's default font for a screen, but only when the screen can be read, names
 * that font and has no such file beside it. In the other cases the empty result leaves the choice
 * to the caller.
 */
#include "module_default_font.h"

#include "display/kdm_file.h"
#include "files/file_names.h"
#include "font/default_files.h"

#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace pykit {

namespace {

// The folder of the module's own file, and the installation's data folder seen from it.
QStringList moduleFolders()
{
    Dl_info info{};
    // The address of a function in this module makes dladdr name the module's own file; 0 means it
    // found none.
    if (dladdr(reinterpret_cast<void*>(&DefaultFontOfScreen), &info) == 0 || !info.dli_fname)
        return {};
    const QString folder = QFileInfo(kit::NameFromBytes(info.dli_fname)).absolutePath();
    return {folder, QDir::cleanPath(folder + "/" + KRT_PYTHON_DATA_FROM_MODULE)};
}

}  // namespace

QString DefaultFontOfScreen(const QString& screenFile)
{
    kit::CellCodes codes{};
    kit::CellAttributeBytes attributes{};
    kit::DisplayMemoryHeader header{};
    if (!kit::ReadDisplayMemoryScreen(codes, attributes, screenFile, header) ||
        header.fontFileName != kit::DefaultFontFileName)
        return {};
    // "a/b.kdm" gives the prefix "a/". Without a slash lastIndexOf is -1, the prefix is empty, and
    // the working folder is searched.
    const QString besideScreen = screenFile.left(screenFile.lastIndexOf('/') + 1) + header.fontFileName;
    if (kit::NameExists(besideScreen))
        return {};
    return kit::DefaultFilePath(header.fontFileName, moduleFolders());
}

}  // namespace pykit

#pragma once

#include <QString>

namespace ui {

// What an open or save dialog with a default extension gives for a chosen name: the name with
// ".extension" appended when it has no extension and names no existing file, else the name.
QString withDefaultExtension(const QString& fileName, const QString& extension);

}  // namespace ui

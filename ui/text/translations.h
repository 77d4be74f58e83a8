#pragma once

#include <QString>

namespace ui {

// Installs the translation of the program's texts for the user's locale, PROGRAM_<locale>.qm,
// taken from the program's own folder (a build folder) or else from the translations folder of
// its installation; and Qt's own translation when the system has one. Without a translation the
// texts stay as written. Called once the application object exists.
void loadTranslations(const QString& program);

}  // namespace ui

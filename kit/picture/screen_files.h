#pragma once

#include "chip_screen.h"

#include <QString>

#include <optional>

namespace picture {

// A .kdm screen and a .kcm font as the chip holds them once both are uploaded, with the
// registers of ScreenFileRegisters for the screen's standard. The font is fontFileName, or when
// that is empty the one the screen names; a relative name there is looked up beside the screen
// file first, then in the working directory. The readers show their own messages; nothing is
// given back on a failure, and unreadFile, when given, names the file that failed: the screen's,
// or the font's as it was looked up.
std::optional<ChipScreen> ReadScreenFiles(const QString& screenFileName, const QString& fontFileName,
                                          QString* unreadFile = nullptr);

}  // namespace picture

#pragma once

#include "kit/picture/chip_screen.h"
#include "kit/files/file_result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kit {

// What reading a screen and its font came to: the chip's screen, or the failure of the file that
// could not be read (the screen's, or the font's as it was looked up).
struct ScreenFilesRead {
    std::optional<ChipScreen> screen;
    std::optional<kit::FileFailure> failure;

    explicit operator bool() const { return screen.has_value(); }
    const ChipScreen& operator*() const { return *screen; }
    const ChipScreen* operator->() const { return &*screen; }
};

// A .kdm screen and a .kcm font as the chip holds them once both are uploaded, with the
// registers of screenFileRegisters for the screen's standard. The font is fontFileName, or when
// that is empty the one the screen names; a relative name there is looked up beside the screen
// file first, then in the working directory.
ScreenFilesRead readScreenFiles(const QString& screenFileName, const QString& fontFileName);

// The font the screen names, found as readScreenFiles finds it, the default font in the given
// folders (after the working directory) rather than in the program's. Empty when the screen
// cannot be read.
QString screenFontFile(const QString& screenFileName, const QStringList& defaultFontFolders);

}  // namespace kit

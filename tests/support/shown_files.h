#pragma once

#include "kit/display/kdm_file.h"
#include "kit/font/kcm_file.h"
#include "kit/messages/file_messages.h"

// The readers whose results are shown as the program shows them, for tests that check the boxes
// a user meets: true when nothing failed, the name of the font read as before.
namespace kit::test {

inline bool loadDisplayFontShown(CharacterPixelImage& image, const QString& fileName, QString& usedFileName)
{
    const DisplayFontLoad load = LoadDisplayFont(image, fileName);
    const bool opened = load.result || (load.result.failure().fault != FileFault::CannotOpen &&
                                        load.result.failure().fault != FileFault::NotRegular);
    if (opened)
        usedFileName = load.usedFileName;
    return showFailure(load, fileName);
}

inline bool loadDisplayMemoryShown(DisplayMemoryImage& image, CharacterPixelImage& font, const QString& fileName,
                                   QString& fontFileName)
{
    const DisplayMemoryLoad load = LoadDisplayMemory(image, font, fileName);
    if (load.font && load.font->result)
        fontFileName = load.font->usedFileName;
    return showFailure(load);
}

}  // namespace kit::test

#pragma once

#include "display/kdm_file.h"
#include "font/kcm_file.h"
#include "messages/file_messages.h"

// The readers whose results are shown as the program shows them, for tests that check the boxes
// a user meets: true when nothing failed, the name of the font read as before.
namespace kit::test {

inline bool LoadDisplayFontShown(CharacterPixelImage& image, const QString& fileName, QString& usedFileName)
{
    const DisplayFontLoad load = LoadDisplayFont(image, fileName);
    const bool opened = load.result || (load.result.failure().fault != FileFault::CannotOpen &&
                                        load.result.failure().fault != FileFault::NotRegular);
    if (opened)
        usedFileName = load.usedFileName;
    return ShowFailure(load, fileName);
}

inline bool LoadDisplayMemoryShown(DisplayMemoryImage& image, CharacterPixelImage& font, const QString& fileName,
                                   QString& fontFileName)
{
    const DisplayMemoryLoad load = LoadDisplayMemory(image, font, fileName);
    if (load.font && load.font->result)
        fontFileName = load.font->usedFileName;
    return ShowFailure(load);
}

}  // namespace kit::test

/*
 * Loads a screen file and its font into one ChipScreen. The screen is read first, because its
 * header names the font and the standard; the font name then goes through namedFontFile unless the
 * caller gave one, and the registers follow from the standard. screenFontFile does the same lookup
 * without reading the font.
 */
#include "kit/picture/screen_files.h"

#include "kit/display/kdm_file.h"
#include "kit/files/file_names.h"
#include "kit/font/default_files.h"
#include "kit/font/kcm_file.h"

namespace kit {

namespace {

// The font a screen file names: a relative name beside the screen file when it is there; the
// default font otherwise in the working directory or the folders.
QString namedFontFile(const QString& screenFileName, const QString& fontFileName, const QStringList& defaultFontFolders)
{
    if (fontFileName.startsWith('/'))
        return fontFileName;
    // "screens/a.kdm" with the font "b.kcm" gives "screens/b.kcm". Without a slash lastIndexOf is
    // -1, so left(0) is empty and the name stays relative to the working directory.
    const QString besideScreen = screenFileName.left(screenFileName.lastIndexOf('/') + 1) + fontFileName;
    if (kit::nameExists(besideScreen))
        return besideScreen;
    return fontFileName == kit::DefaultFontFileName ? kit::defaultFilePath(fontFileName, defaultFontFolders)
                                                    : fontFileName;
}

}  // namespace

ScreenFilesRead readScreenFiles(const QString& screenFileName, const QString& fontFileName)
{
    kit::CellCodes codes{};
    kit::CellAttributeBytes attributes{};
    kit::DisplayMemoryHeader header{};
    if (const kit::FileResult read = kit::readDisplayMemoryScreen(codes, attributes, screenFileName, header); !read)
        return {std::nullopt, read.failure()};
    ChipScreen screen;
    const QString font = fontFileName.isEmpty()
                             ? namedFontFile(screenFileName, header.fontFileName, kit::defaultFileFolders())
                             : fontFileName;
    // The screen already read is dropped when its font fails: the result holds a complete
    // ChipScreen or a failure.
    if (const kit::FileResult read = kit::ReadCharacterMemoryFile(screen.glyphs, font); !read)
        return {std::nullopt, read.failure()};
    screen.registers = screenFileRegisters(header.standard);
    // All 480 cells are copied whatever the standard; an NTSC picture draws the first 390.
    for (int i = 0; i < kit::PalCellCount; ++i) {
        screen.cells[i].code = codes[i];
        // The values fill CellAttributes by position, and != 0 makes each flag 0 or 1 wherever its
        // bit lies.
        screen.cells[i].attributes = {std::uint8_t((attributes[i] & kit::BackgroundBit) != 0),
                                      std::uint8_t((attributes[i] & kit::BlinkBit) != 0),
                                      std::uint8_t((attributes[i] & kit::InvertBit) != 0)};
    }
    return {screen, std::nullopt};
}

QString screenFontFile(const QString& screenFileName, const QStringList& defaultFontFolders)
{
    kit::CellCodes codes{};
    kit::CellAttributeBytes attributes{};
    kit::DisplayMemoryHeader header{};
    if (!kit::readDisplayMemoryScreen(codes, attributes, screenFileName, header))
        return {};
    return namedFontFile(screenFileName, header.fontFileName, defaultFontFolders);
}

}  // namespace kit

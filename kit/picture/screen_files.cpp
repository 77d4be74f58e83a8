#include "screen_files.h"

#include "display/kdm_file.h"
#include "files/file_names.h"
#include "font/default_files.h"
#include "font/kcm_file.h"

namespace picture {

namespace {

// The font a screen file names: a relative name beside the screen file when it is there; the
// default font otherwise in the working directory or the folders.
QString NamedFontFile(const QString& screenFileName, const QString& fontFileName, const QStringList& defaultFontFolders)
{
    if (fontFileName.startsWith('/'))
        return fontFileName;
    const QString besideScreen = screenFileName.left(screenFileName.lastIndexOf('/') + 1) + fontFileName;
    if (kit::NameExists(besideScreen))
        return besideScreen;
    return fontFileName == kit::DefaultFontFileName ? kit::DefaultFilePath(fontFileName, defaultFontFolders)
                                                    : fontFileName;
}

}  // namespace

ScreenFilesRead ReadScreenFiles(const QString& screenFileName, const QString& fontFileName)
{
    kit::CellCodes codes{};
    kit::CellAttributeBytes attributes{};
    kit::DisplayMemoryHeader header{};
    if (const kit::FileResult read = kit::ReadDisplayMemoryScreen(codes, attributes, screenFileName, header); !read)
        return {std::nullopt, read.failure()};
    ChipScreen screen;
    const QString font = fontFileName.isEmpty()
                             ? NamedFontFile(screenFileName, header.fontFileName, kit::DefaultFileFolders())
                             : fontFileName;
    if (const kit::FileResult read = kit::ReadCharacterMemoryFile(screen.glyphs, font); !read)
        return {std::nullopt, read.failure()};
    screen.registers = ScreenFileRegisters(header.standard);
    for (int i = 0; i < kit::PalCellCount; ++i) {
        screen.cells[i].code = codes[i];
        screen.cells[i].attributes = {std::uint8_t((attributes[i] & kit::BackgroundBit) != 0),
                                      std::uint8_t((attributes[i] & kit::BlinkBit) != 0),
                                      std::uint8_t((attributes[i] & kit::InvertBit) != 0)};
    }
    return {screen, std::nullopt};
}

QString ScreenFontFile(const QString& screenFileName, const QStringList& defaultFontFolders)
{
    kit::CellCodes codes{};
    kit::CellAttributeBytes attributes{};
    kit::DisplayMemoryHeader header{};
    if (!kit::ReadDisplayMemoryScreen(codes, attributes, screenFileName, header))
        return {};
    return NamedFontFile(screenFileName, header.fontFileName, defaultFontFolders);
}

}  // namespace picture

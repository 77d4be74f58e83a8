/*
 * Builds the picture's input from a .kdm screen file and a .kcm font file. ReadScreenFiles goes
 * through the screen file twice: once for its codes and attribute bytes, then through
 * ReadScreenHeader for the standard and the font name. The standard chooses the registers, and the
 * font name counts only when the caller gives none. The first step that fails ends the work with
 * nothing, so no half-filled screen comes back.
 */
#include "screen_files.h"

#include "display/kdm_file.h"
#include "font/error_box.h"
#include "font/file_tokens.h"
#include "font/kcm_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace picture {

namespace {

struct ScreenHeader {
    kit::VideoStandard standard;
    QString fontFileName;
};

// The standard and font name of a .kdm file: its second token, and its third line.
std::optional<ScreenHeader> ReadScreenHeader(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    kit::TokenReader tokens(file);
    const auto partNumber = tokens.next();
    const auto standard = tokens.next();
    if (!partNumber || *partNumber != kit::FilePartNumber || !standard || (*standard != "NTSC" && *standard != "PAL"))
        return std::nullopt;
    // Both readLine calls go on from where the token reader left the file: this one drops a line
    // so that the next gets the font name.
    file.readLine();
    QByteArray fontLine = file.readLine();
    // Only the line end goes, first "\n" and then "\r": "a.kcm\r\n" gives "a.kcm", and spaces in a
    // name stay.
    if (fontLine.endsWith('\n'))
        fontLine.chop(1);
    if (fontLine.endsWith('\r'))
        fontLine.chop(1);
    if (fontLine.isEmpty())
        return std::nullopt;
    return ScreenHeader{*standard == "NTSC" ? kit::VideoStandard::NTSC : kit::VideoStandard::PAL,
                        QFile::decodeName(fontLine)};
}

// The font a screen file names: a relative name beside the screen file when it is there.
QString NamedFontFile(const QString& screenFileName, const QString& fontFileName)
{
    if (QFileInfo(fontFileName).isAbsolute())
        return fontFileName;
    // For "screens/a.kdm" naming "b.kcm" this is "screens/b.kcm". Without such a file the name
    // goes back unchanged, and so counts from the working folder.
    const QString besideScreen = QFileInfo(screenFileName).dir().filePath(fontFileName);
    return QFileInfo::exists(besideScreen) ? besideScreen : fontFileName;
}

}  // namespace

std::optional<ChipScreen> ReadScreenFiles(const QString& screenFileName, const QString& fontFileName)
{
    kit::CellCodes codes{};
    kit::CellAttributeBytes attributes{};
    if (!kit::ReadDisplayMemoryFile(codes, attributes, screenFileName))
        return std::nullopt;
    const auto header = ReadScreenHeader(screenFileName);
    if (!header) {
        kit::ShowErrorBox(QStringLiteral("Error - Format problem in Display Memory file.\n"
                                         "Make certain \"%1\" is a Display Memory file for the KRT2910.")
                              .arg(screenFileName));
        return std::nullopt;
    }
    ChipScreen screen;
    const QString font = fontFileName.isEmpty() ? NamedFontFile(screenFileName, header->fontFileName) : fontFileName;
    if (!kit::ReadCharacterMemoryFile(screen.glyphs, font))
        return std::nullopt;
    screen.registers = ScreenFileRegisters(header->standard);
    // Runs over the PAL cell count for NTSC screens too. A masked bit becomes 0 or 1, whatever its
    // place in the byte.
    for (int i = 0; i < kit::PalCellCount; ++i) {
        screen.cells[i].code = codes[i];
        screen.cells[i].attributes = {std::uint8_t((attributes[i] & kit::BackgroundBit) != 0),
                                      std::uint8_t((attributes[i] & kit::BlinkBit) != 0),
                                      std::uint8_t((attributes[i] & kit::InvertBit) != 0)};
    }
    return screen;
}

}  // namespace picture

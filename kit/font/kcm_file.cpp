#include "font/kcm_file.h"

#include "files/input_file.h"
#include "files/whole_file.h"
#include "font/default_files.h"
#include "font/file_tokens.h"
#include "messages/error_box.h"

#include <QFile>

namespace kit {

namespace {

constexpr int LinesPerGlyph = 64;
const char* const FillerLine = "01010101";
const char* const LineEnd = "\r\n";

void ShowFormatError(const QString& fileName)
{
    ShowErrorBox(QStringLiteral("Error - Format problem in Character Memory file.\n"
                                "Make certain \"%1\" is a Character Memory file for the KRT2910.")
                     .arg(fileName));
}

void ShowCantOpen(FileOpening opening, const QString& fileName)
{
    ShowErrorBox(UnopenedFileMessage(QStringLiteral("Error - Can't open font data file: %1").arg(fileName), opening,
                                     fileName));
}

// Reads the header and the 256 glyph blocks, handing token k of glyph g to decode, which
// returns false for a line it rejects. Shows the format error and returns false on a failure.
template <typename Decode>
bool ReadGlyphBlocks(QIODevice& file, const QString& fileName, Decode decode)
{
    TextInput input(file);
    TokenReader tokens(input);
    const auto header = tokens.next();
    if (!header || *header != FilePartNumber) {
        ShowFormatError(fileName);
        return false;
    }
    for (int g = 0; g < GlyphCount; ++g) {
        for (int k = 0; k < LinesPerGlyph; ++k) {
            const auto token = tokens.next();
            if (!token || !decode(g, k, *token)) {
                ShowFormatError(fileName);
                return false;
            }
        }
    }
    return true;
}

// The builders' reading of one pair: "?1" transparent, "0?" black, anything else white.
// A pair that the token does not complete is transparent.
PixelCode DecodePair(const QByteArray& token, int pair)
{
    if (token.size() < 2 * pair + 2 || token[2 * pair + 1] == '1')
        return PixelCode::Transparent;
    return token[2 * pair] == '0' ? PixelCode::Black : PixelCode::White;
}

bool ReadPixels(QIODevice& file, CharacterPixelImage& image, const QString& fileName)
{
    return ReadGlyphBlocks(file, fileName, [&image](int g, int k, const QByteArray& token) {
        if (k < PackedGlyphSize) {
            for (int j = 0; j < 4; ++j) {
                const int p = 4 * k + j;
                image[FontPixelIndex(g, p % GlyphWidth, p / GlyphWidth)] = DecodePair(token, j);
            }
        }
        return true;
    });
}

std::optional<std::uint8_t> DecodeByte(const QByteArray& token)
{
    if (token.size() < 8)
        return std::nullopt;
    std::uint8_t value = 0;
    for (int i = 0; i < 8; ++i) {
        if (token[i] != '0' && token[i] != '1')
            return std::nullopt;
        value = static_cast<std::uint8_t>(value << 1 | (token[i] == '1' ? 1 : 0));
    }
    return value;
}

const char* PairText(PixelCode code)
{
    switch (code) {
    case PixelCode::White: return "10";
    case PixelCode::Black: return "00";
    case PixelCode::Transparent: break;
    }
    return "01";
}

QByteArray KcmText(const CharacterPixelImage& image)
{
    QByteArray text;
    text.reserve((1 + GlyphCount * LinesPerGlyph) * 10);
    text.append(FilePartNumber).append(LineEnd);
    for (int g = 0; g < GlyphCount; ++g) {
        for (int p = 0; p < GlyphPixelCount; ++p) {
            text.append(PairText(image[FontPixelIndex(g, p % GlyphWidth, p / GlyphWidth)]));
            if (p % 4 == 3)
                text.append(LineEnd);
        }
        for (int k = PackedGlyphSize; k < LinesPerGlyph; ++k)
            text.append(FillerLine).append(LineEnd);
    }
    return text;
}

}  // namespace

bool LoadCharacterPixels(CharacterPixelImage& image, const QString& fileName)
{
    QFile file;
    const FileOpening opening = OpenRegularFile(file, fileName);
    if (opening != FileOpening::Opened) {
        ShowCantOpen(opening, fileName);
        return false;
    }
    return ReadPixels(file, image, fileName);
}

bool LoadDisplayFont(CharacterPixelImage& image, const QString& fileName, QString& usedFileName)
{
    // A screen that names the default font finds it where the program finds its default files.
    QFile file;
    QString opened = fileName == DefaultFontFileName ? DefaultFilePath(fileName) : fileName;
    FileOpening opening = OpenRegularFile(file, opened);
    if (opening != FileOpening::Opened) {
        const QString fallback = DefaultFilePath(DefaultFontFileName);
        ShowWarningBox(UnopenedFileMessage(
            QStringLiteral("Character Memory file at %1 could not be found.\n%2 will be used instead.")
                .arg(fileName, fallback),
            opening, opened));
        opened = fallback;
        opening = OpenRegularFile(file, fallback);
        if (opening != FileOpening::Opened) {
            ShowErrorBox(UnopenedFileMessage(
                QStringLiteral("Error - Can't open Character Memory file: %1").arg(fallback), opening, fallback));
            return false;
        }
    }
    usedFileName = opened;
    return ReadPixels(file, image, usedFileName);
}

bool ReadCharacterMemoryFile(CharacterMemoryImage& image, const QString& fileName)
{
    QFile file;
    const FileOpening opening = OpenRegularFile(file, fileName);
    if (opening != FileOpening::Opened) {
        ShowCantOpen(opening, fileName);
        return false;
    }
    return ReadGlyphBlocks(file, fileName, [&image](int g, int k, const QByteArray& token) {
        const auto value = DecodeByte(token);
        if (value && k < PackedGlyphSize)
            image[g * PackedGlyphSize + k] = *value;
        return value.has_value();
    });
}

bool SaveCharacterPixels(const CharacterPixelImage& image, const QString& fileName)
{
    const SaveResult saved = SaveWholeFile(fileName, KcmText(image), Durability::Synced);
    if (!saved) {
        ShowErrorBox(FailedSaveMessage(QStringLiteral("Error - Can't save to font data file: %1").arg(fileName), saved));
        return false;
    }
    return true;
}

}  // namespace kit

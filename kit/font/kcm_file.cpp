/*
 * Reads and writes .kcm text files: a header token, then 256 blocks of 64 tokens, of which the
 * first 54 carry a glyph's 216 pixels, four to a token. One template walks the blocks for both
 * readers and hands the tokens to a decoder: the builders' decoder forgives odd characters, the
 * chip's rejects them. The decoders write straight into the caller's image, so a failure midway
 * leaves it partly changed. Writing builds the whole text in memory first and then saves it in one
 * go.
 */
#include "kit/font/kcm_file.h"

#include "kit/files/input_file.h"
#include "kit/files/whole_file.h"
#include "kit/font/default_files.h"
#include "kit/font/file_tokens.h"

#include <QFile>

namespace kit {

namespace {

constexpr int LinesPerGlyph = 64;
const char* const FillerLine = "01010101";
const char* const LineEnd = "\r\n";

FileFailure FormatError(const QString& fileName)
{
    return {FileFault::Format, FileKind::CharacterMemory, fileName, 0, {}};
}

// Reads the header and the 256 glyph blocks, handing token k of glyph g to decode, which
// returns false for a line it rejects.
template <typename Decode>
FileResult readGlyphBlocks(QIODevice& file, const QString& fileName, Decode decode)
{
    TextInput input(file);
    TokenReader tokens(input);
    const auto header = tokens.next();
    if (!header || *header != FilePartNumber)
        return FormatError(fileName);
    for (int g = 0; g < GlyphCount; ++g) {
        for (int k = 0; k < LinesPerGlyph; ++k) {
            // Running out of tokens is a format error too, so a file cut short fails; tokens after
            // the last block are not read.
            const auto token = tokens.next();
            if (!token || !decode(g, k, *token))
                return FormatError(fileName);
        }
    }
    return {};
}

// The builders' reading of one pair: "?1" transparent, "0?" black, anything else white.
// A pair that the token does not complete is transparent.
PixelCode decodePair(const QByteArray& token, int pair)
{
    // The second character is tested first, so "11" is transparent, not white. For the token
    // "0010" pairs 0 and 1 are black and white, and pairs 2 and 3 transparent.
    if (token.size() < 2 * pair + 2 || token[2 * pair + 1] == '1')
        return PixelCode::Transparent;
    return token[2 * pair] == '0' ? PixelCode::Black : PixelCode::White;
}

FileResult readPixels(QIODevice& file, CharacterPixelImage& image, const QString& fileName)
{
    return readGlyphBlocks(file, fileName, [&image](int g, int k, const QByteArray& token) {
        if (k < PackedGlyphSize) {
            for (int j = 0; j < 4; ++j) {
                // Pixels run row by row across token borders: token 5, pair 2 is pixel 22, which
                // is column 10 of row 1.
                const int p = 4 * k + j;
                image[fontPixelIndex(g, p % GlyphWidth, p / GlyphWidth)] = decodePair(token, j);
            }
        }
        // Filler lines are taken whatever they hold; here only a missing token can fail the read.
        return true;
    });
}

std::optional<std::uint8_t> decodeByte(const QByteArray& token)
{
    // Characters after the eighth are ignored; "01000010" gives 0x42.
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

const char* pairText(PixelCode code)
{
    switch (code) {
    case PixelCode::White:
        return "10";
    case PixelCode::Black:
        return "00";
    case PixelCode::Transparent:
        break;
    }
    return "01";
}

QByteArray kcmText(const CharacterPixelImage& image)
{
    QByteArray text;
    // Ten bytes a line: eight digits and the two of the line end.
    text.reserve((1 + GlyphCount * LinesPerGlyph) * 10);
    text.append(FilePartNumber).append(LineEnd);
    for (int g = 0; g < GlyphCount; ++g) {
        for (int p = 0; p < GlyphPixelCount; ++p) {
            text.append(pairText(image[fontPixelIndex(g, p % GlyphWidth, p / GlyphWidth)]));
            if (p % 4 == 3)
                text.append(LineEnd);
        }
        for (int k = PackedGlyphSize; k < LinesPerGlyph; ++k)
            text.append(FillerLine).append(LineEnd);
    }
    return text;
}

}  // namespace

FileResult LoadCharacterPixels(CharacterPixelImage& image, const QString& fileName)
{
    QFile file;
    if (FileResult opened = openKitFile(file, fileName, FileKind::CharacterMemory); !opened)
        return opened;
    return readPixels(file, image, fileName);
}

DisplayFontLoad LoadDisplayFont(CharacterPixelImage& image, const QString& fileName)
{
    // A screen that names the default font finds it where the program finds its default files.
    DisplayFontLoad load;
    QFile file;
    load.usedFileName = fileName == DefaultFontFileName ? defaultFilePath(fileName) : fileName;
    if (FileResult opened = openKitFile(file, load.usedFileName, FileKind::CharacterMemory); !opened) {
        // Only a file that will not open brings in the default font; one that opens with a bad
        // header or too few lines is reported as the result.
        load.replaced = opened.failure();
        load.usedFileName = defaultFilePath(DefaultFontFileName);
        load.result = openKitFile(file, load.usedFileName, FileKind::CharacterMemory);
        if (!load.result)
            return load;
    }
    load.result = readPixels(file, image, load.usedFileName);
    return load;
}

FileResult ReadCharacterMemoryFile(CharacterMemoryImage& image, const QString& fileName)
{
    QFile file;
    if (FileResult opened = openKitFile(file, fileName, FileKind::CharacterMemory); !opened)
        return opened;
    return readGlyphBlocks(file, fileName, [&image](int g, int k, const QByteArray& token) {
        const auto value = decodeByte(token);
        if (value && k < PackedGlyphSize)
            image[g * PackedGlyphSize + k] = *value;
        // Filler lines must decode as well, though their value is dropped.
        return value.has_value();
    });
}

FileResult SaveCharacterPixels(const CharacterPixelImage& image, const QString& fileName)
{
    const SaveResult saved = saveWholeFile(fileName, kcmText(image), Durability::Synced);
    if (!saved)
        return unsavedFile(FileKind::CharacterMemory, fileName, saved);
    return {};
}

}  // namespace kit

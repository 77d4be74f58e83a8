/*
 * Turns the bytes of a text file into a screen of character codes, one line per row. The work is
 * in two steps: readScreenTextFile fetches the bytes, and screenFromText chooses one encoding for
 * the whole text, splits it into lines, decodes each and stores its codes by row and column. The
 * caller's bytes or screen change only on success, and a fault in the text is reported with its
 * line.
 */
#include "kit/display/screen_text.h"
#include "kit/files/input_file.h"

#include <QFile>

#include <vector>

namespace kit {

namespace {

const QByteArray ByteOrderMark = "\xEF\xBB\xBF";

// The lines of the text without their line ends (LF, CR LF or CR alone); a last line end ends
// the last line rather than starting an empty one.
std::vector<QByteArray> textLines(const QByteArray& text)
{
    std::vector<QByteArray> lines;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        // Lines can be split before decoding: in UTF-8 the bytes of a longer sequence are all 0x80
        // or more, so none looks like a line end.
        if (text[i] != '\n' && text[i] != '\r')
            continue;
        lines.push_back(text.mid(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Only a last line without a line end is left over here: "A\n\nB" gives three lines, "A\n"
    // one.
    if (start < text.size())
        lines.push_back(text.mid(start));
    return lines;
}

// The characters of UTF-8 bytes; false when they are not valid UTF-8 (a stray or missing
// continuation byte, an overlong form, a surrogate, a number beyond U+10FFFF).
bool decodeUtf8(const QByteArray& bytes, std::vector<char32_t>& characters)
{
    characters.clear();
    for (int i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int length = 0;
        // lowest is the smallest number that needs this length; a smaller result is an overlong
        // form. Leads 0xC0 and 0xC1 could begin only such forms, so they end in the refusal below.
        char32_t character = 0, lowest = 0;
        if (lead < 0x80)
            length = 1, character = lead;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2, character = lead & 0x1F, lowest = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3, character = lead & 0x0F, lowest = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, character = lead & 0x07, lowest = 0x10000;
        else
            return false;
        if (i + length > bytes.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 41 =
            // 233.
            character = character << 6 | (next & 0x3F);
        }
        if (character < lowest || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
            return false;
        characters.push_back(character);
        i += length;
    }
    return true;
}

// The characters of Latin-1 bytes: each byte the character of its number.
std::vector<char32_t> decodeLatin1(const QByteArray& bytes)
{
    return std::vector<char32_t>(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                 reinterpret_cast<const unsigned char*>(bytes.constData()) + bytes.size());
}

FileFailure lineFailure(FileFault fault, const QString& fileName, int row)
{
    FileFailure failure{fault, FileKind::ScreenText, fileName};
    failure.line = row + 1;
    return failure;
}

}  // namespace

std::optional<std::uint8_t> cellCodeOf(char32_t character)
{
    if (character > 0xFF)
        return std::nullopt;
    return std::uint8_t(character);
}

FileResult screenFromText(DisplayMemoryImage& screen, const QByteArray& text, VideoStandard standard,
                          const QString& fileName)
{
    // Filled apart and copied at the end, so a failure on a later line leaves the caller's screen
    // as it was.
    DisplayMemoryImage made;
    made.standard = standard;
    made.codes.fill(' ');
    const bool marked = text.startsWith(ByteOrderMark);
    std::vector<char32_t> characters;
    // Without a mark, one invalid sequence anywhere makes every line Latin-1. With a mark this
    // check is skipped, and invalid bytes are reported for their own line in the loop.
    const bool utf8 = marked || decodeUtf8(text, characters);
    const std::vector<QByteArray> lines = textLines(marked ? text.mid(ByteOrderMark.size()) : text);
    const int rows = CellCount(standard) / ScreenColumns;
    for (int row = 0; row < int(lines.size()); ++row) {
        // Even an empty line counts as a row: with NTSC a 14th line fails whatever it holds.
        if (row >= rows) {
            FileFailure failure = lineFailure(FileFault::TooManyRows, fileName, row);
            failure.limit = rows;
            return failure;
        }
        if (!utf8)
            characters = decodeLatin1(lines[row]);
        else if (!decodeUtf8(lines[row], characters))
            return lineFailure(FileFault::NotUtf8, fileName, row);
        for (int column = 0; column < int(characters.size()); ++column) {
            if (column >= ScreenColumns) {
                FileFailure failure = lineFailure(FileFault::TooManyCharacters, fileName, row);
                failure.limit = ScreenColumns;
                return failure;
            }
            const std::optional<std::uint8_t> code = cellCodeOf(characters[column]);
            if (!code) {
                FileFailure failure = lineFailure(FileFault::NotLatin1, fileName, row);
                failure.column = column + 1;
                failure.character = characters[column];
                return failure;
            }
            made.codes[row * ScreenColumns + column] = *code;
        }
    }
    screen = made;
    return {};
}

FileResult readScreenTextFile(QByteArray& text, const QString& fileName)
{
    QFile file;
    if (FileResult opened = openKitFile(file, fileName, FileKind::ScreenText); !opened)
        return opened;
    const QByteArray read = file.read(MaximumScreenTextBytes);
    // read() gives an empty array both for an empty file and on an error, so the file's error
    // state has to tell them apart.
    if (file.error() != QFileDevice::NoError)
        return FileFailure{FileFault::CannotRead, FileKind::ScreenText, fileName, 0, file.errorString()};
    text = read;
    return {};
}

bool isScreenFontName(const QString& fontFileName)
{
    return !fontFileName.isEmpty() && !fontFileName.contains('\n') && !fontFileName.contains('\r');
}

}  // namespace kit

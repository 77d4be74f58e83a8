#include "display/kdm_file.h"

#include "files/file_names.h"
#include "files/input_file.h"
#include "files/whole_file.h"
#include "font/file_tokens.h"
#include "font/kcm_file.h"
#include "messages/error_box.h"

#include <QFile>

#include <optional>

namespace kit {

namespace {

// The longest font name line 3 may hold: the longest path the system can open.
constexpr int MaxFontNameLength = 4095;
// The most characters read for the rest of line 2, its line end included.
constexpr int MaxRestOfLineLength = 499;
const char* const LineEnd = "\r\n";

void ShowFormatError(const QString& fileName)
{
    ShowErrorBox(QStringLiteral("Error - Format problem in Display Memory file.\n"
                                "Make certain \"%1\" is a Display Memory file for the KRT2910.")
                     .arg(fileName));
}

void ShowVideoFormatError(const QString& fileName)
{
    ShowErrorBox(QStringLiteral("Error - Video Format problem in Display Memory file.\n"
                                "Make certain \"%1\" is a Display Memory file for the KRT2910.")
                     .arg(fileName));
}

// The low byte of a token read as a signed decimal number: an optional sign and the digits that
// follow it, up to the first other character; no digits read as 0.
std::uint8_t LowByteOfNumber(const QByteArray& token)
{
    int i = 0;
    const bool negative = !token.isEmpty() && token[0] == '-';
    if (!token.isEmpty() && (token[0] == '-' || token[0] == '+'))
        i = 1;
    std::uint8_t value = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i)
        value = static_cast<std::uint8_t>(value * 10 + (token[i] - '0'));
    return negative ? static_cast<std::uint8_t>(-value) : value;
}

// Reads the line end that begins with c when c is one: LF, CR LF, or CR alone.
bool TakeLineEnd(TextInput& input, char c)
{
    if (c == '\r') {
        char next = 0;
        if (input.getChar(next) && next != '\n')
            input.ungetChar();
        return true;
    }
    return c == '\n';
}

// Discards the rest of the current line, its line end included; false when the file ends first
// or no line end comes within MaxRestOfLineLength characters.
bool SkipRestOfLine(TextInput& input)
{
    char c = 0;
    for (int read = 0; read < MaxRestOfLineLength && input.getChar(c); ++read) {
        if (TakeLineEnd(input, c))
            return true;
    }
    return false;
}

// The next line without its line end; nothing when the file has ended, or when the line is
// longer than maxLength.
std::optional<QByteArray> ReadLine(TextInput& input, int maxLength)
{
    QByteArray line;
    char c = 0;
    bool any = false;
    while (input.getChar(c)) {
        any = true;
        if (TakeLineEnd(input, c))
            break;
        if (line.size() == maxLength)
            return std::nullopt;
        line.append(c);
    }
    if (!any)
        return std::nullopt;
    return line;
}

// Reads lines 1 to 3 after the file was opened: the part number, the standard and the font
// name. Shows the error and gives nothing on a failure. onStandard is told the standard as soon
// as it is read.
template <typename OnStandard>
std::optional<QString> ReadHeader(TextInput& input, TokenReader& tokens, const QString& fileName,
                                  OnStandard onStandard)
{
    const auto header = tokens.next();
    if (!header || *header != FilePartNumber) {
        ShowFormatError(fileName);
        return std::nullopt;
    }
    const auto standardToken = tokens.next();
    if (!standardToken || (*standardToken != "NTSC" && *standardToken != "PAL")) {
        ShowVideoFormatError(fileName);
        return std::nullopt;
    }
    onStandard(*standardToken == "NTSC" ? VideoStandard::NTSC : VideoStandard::PAL);
    if (!SkipRestOfLine(input)) {
        ShowFormatError(fileName);
        return std::nullopt;
    }
    const auto fontLine = ReadLine(input, MaxFontNameLength);
    if (!fontLine || fontLine->isEmpty()) {
        ShowFormatError(fileName);
        return std::nullopt;
    }
    return NameFromBytes(*fontLine);
}

// Reads the code and attribute tokens of the given number of cells, handing each pair to store.
template <typename Store>
bool ReadCells(TokenReader& tokens, int cells, const QString& fileName, Store store)
{
    for (int i = 0; i < cells; ++i) {
        const auto code = tokens.next();
        if (!code) {
            ShowFormatError(fileName);
            return false;
        }
        const std::uint8_t codeValue = LowByteOfNumber(*code);
        const auto attribute = tokens.next();
        if (!attribute) {
            store(i, codeValue, std::nullopt);
            ShowFormatError(fileName);
            return false;
        }
        store(i, codeValue, LowByteOfNumber(*attribute));
    }
    return true;
}

std::uint8_t AttributeByte(const CellAttributes& flags)
{
    return static_cast<std::uint8_t>((flags.background ? BackgroundBit : 0) | (flags.blink ? BlinkBit : 0) |
                                     (flags.invert ? InvertBit : 0));
}

CellAttributes AttributeFlags(std::uint8_t value)
{
    return {std::uint8_t((value & BackgroundBit) != 0), std::uint8_t((value & BlinkBit) != 0),
            std::uint8_t((value & InvertBit) != 0)};
}

}  // namespace

bool LoadDisplayMemory(DisplayMemoryImage& image, CharacterPixelImage& font, const QString& fileName,
                       QString& fontFileName)
{
    QFile file;
    const FileOpening opening = OpenRegularFile(file, fileName);
    if (opening != FileOpening::Opened) {
        ShowErrorBox(UnopenedFileMessage(QStringLiteral("Error - Can't open Display Memory file: %1").arg(fileName),
                                         opening, fileName));
        return false;
    }
    TextInput input(file);
    TokenReader tokens(input);
    const auto fontName = ReadHeader(input, tokens, fileName,
                                     [&image](VideoStandard standard) { image.standard = standard; });
    if (!fontName)
        return false;
    QString usedFontName;
    if (!LoadDisplayFont(font, *fontName, usedFontName)) {
        ShowErrorBox(QStringLiteral("Error initializing Display Memory Builder.\n"
                                    "Make certain %1 and %2 appear in the same directory as the EV Kit executable.")
                         .arg(DefaultScreenFileName, DefaultFontFileName));
        return false;
    }
    fontFileName = usedFontName;
    return ReadCells(tokens, CellCount(image.standard), fileName,
                     [&image](int i, std::uint8_t code, std::optional<std::uint8_t> attribute) {
                         image.codes[i] = code;
                         if (attribute)
                             image.attributes[i] = AttributeFlags(*attribute);
                     });
}

std::optional<DisplayMemoryHeader> ReadDisplayMemoryScreen(CellCodes& codes, CellAttributeBytes& attributes,
                                                           const QString& fileName)
{
    QFile file;
    const FileOpening opening = OpenRegularFile(file, fileName);
    if (opening != FileOpening::Opened) {
        ShowErrorBox(UnopenedFileMessage(QStringLiteral("Error - Can't open Display memory file: %1").arg(fileName),
                                         opening, fileName));
        return std::nullopt;
    }
    TextInput input(file);
    TokenReader tokens(input);
    VideoStandard standard = VideoStandard::PAL;
    const auto fontFileName = ReadHeader(input, tokens, fileName, [&standard](VideoStandard read) { standard = read; });
    if (!fontFileName)
        return std::nullopt;
    const bool read = ReadCells(tokens, CellCount(standard), fileName,
                                [&codes, &attributes](int i, std::uint8_t code, std::optional<std::uint8_t> attribute) {
                                    codes[i] = code;
                                    if (attribute)
                                        attributes[i] = *attribute;
                                });
    if (!read)
        return std::nullopt;
    return DisplayMemoryHeader{standard, *fontFileName};
}

bool ReadDisplayMemoryFile(CellCodes& codes, CellAttributeBytes& attributes, const QString& fileName)
{
    return ReadDisplayMemoryScreen(codes, attributes, fileName).has_value();
}

bool SaveDisplayMemory(VideoStandard standard, const QString& fontFileName, const CellCodes& codes,
                       const CellAttributeFlags& attributes, const QString& fileName)
{
    QByteArray text;
    text.append(FilePartNumber).append(LineEnd);
    text.append(standard == VideoStandard::NTSC ? "NTSC" : "PAL").append(LineEnd);
    text.append(NameBytes(fontFileName)).append(LineEnd);
    for (int i = 0; i < CellCount(standard); ++i) {
        text.append(QByteArray::number(codes[i])).append(LineEnd);
        text.append(QByteArray::number(AttributeByte(attributes[i]))).append(LineEnd);
    }
    const SaveResult saved = SaveWholeFile(fileName, text, Durability::Synced);
    if (!saved) {
        ShowErrorBox(
            FailedSaveMessage(QStringLiteral("Error - Can't save to Display Memory data file: %1").arg(fileName), saved));
        return false;
    }
    return true;
}

}  // namespace kit

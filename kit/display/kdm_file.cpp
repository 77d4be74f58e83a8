#include "kit/display/kdm_file.h"

#include "kit/files/file_names.h"
#include "kit/files/input_file.h"
#include "kit/files/whole_file.h"
#include "kit/font/file_tokens.h"
#include "kit/font/kcm_file.h"

#include <QFile>

#include <optional>

namespace kit {

namespace {

// The longest font name line 3 may hold: the longest path the system can open.
constexpr int MaxFontNameLength = 4095;
// The most characters read for the rest of line 2, its line end included.
constexpr int MaxRestOfLineLength = 499;
const char* const LineEnd = "\r\n";

FileFailure FormatError(const QString& fileName, FileFault fault = FileFault::Format)
{
    return {fault, FileKind::DisplayMemory, fileName, 0, {}};
}

// The low byte of a token read as a signed decimal number: an optional sign and the digits that
// follow it, up to the first other character; no digits read as 0.
std::uint8_t lowByteOfNumber(const QByteArray& token)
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
bool takeLineEnd(TextInput& input, char c)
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
bool skipRestOfLine(TextInput& input)
{
    char c = 0;
    for (int read = 0; read < MaxRestOfLineLength && input.getChar(c); ++read) {
        if (takeLineEnd(input, c))
            return true;
    }
    return false;
}

// The next line without its line end; nothing when the file has ended, or when the line is
// longer than maxLength.
std::optional<QByteArray> readLine(TextInput& input, int maxLength)
{
    QByteArray line;
    char c = 0;
    bool any = false;
    while (input.getChar(c)) {
        any = true;
        if (takeLineEnd(input, c))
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
// name. onStandard is told the standard as soon as it is read.
template <typename OnStandard>
FileResult readHeader(TextInput& input, TokenReader& tokens, const QString& fileName, QString& fontName,
                      OnStandard onStandard)
{
    const auto header = tokens.next();
    if (!header || *header != FilePartNumber)
        return FormatError(fileName);
    const auto standardToken = tokens.next();
    if (!standardToken || (*standardToken != "NTSC" && *standardToken != "PAL"))
        return FormatError(fileName, FileFault::VideoFormat);
    onStandard(*standardToken == "NTSC" ? VideoStandard::NTSC : VideoStandard::PAL);
    if (!skipRestOfLine(input))
        return FormatError(fileName);
    const auto fontLine = readLine(input, MaxFontNameLength);
    if (!fontLine || fontLine->isEmpty())
        return FormatError(fileName);
    fontName = nameFromBytes(*fontLine);
    return {};
}

// Reads the code and attribute tokens of the given number of cells, handing each pair to store.
template <typename Store>
FileResult readCells(TokenReader& tokens, int cells, const QString& fileName, Store store)
{
    for (int i = 0; i < cells; ++i) {
        const auto code = tokens.next();
        if (!code)
            return FormatError(fileName);
        const std::uint8_t codeValue = lowByteOfNumber(*code);
        const auto attribute = tokens.next();
        if (!attribute) {
            store(i, codeValue, std::nullopt);
            return FormatError(fileName);
        }
        store(i, codeValue, lowByteOfNumber(*attribute));
    }
    return {};
}

std::uint8_t attributeByte(const CellAttributes& flags)
{
    return static_cast<std::uint8_t>((flags.background ? BackgroundBit : 0) | (flags.blink ? BlinkBit : 0) |
                                     (flags.invert ? InvertBit : 0));
}

CellAttributes attributeFlags(std::uint8_t value)
{
    return {std::uint8_t((value & BackgroundBit) != 0), std::uint8_t((value & BlinkBit) != 0),
            std::uint8_t((value & InvertBit) != 0)};
}

}  // namespace

DisplayMemoryLoad LoadDisplayMemory(DisplayMemoryImage& image, CharacterPixelImage& font, const QString& fileName)
{
    DisplayMemoryLoad load;
    QFile file;
    load.screen = openKitFile(file, fileName, FileKind::DisplayMemory);
    if (!load.screen)
        return load;
    TextInput input(file);
    TokenReader tokens(input);
    load.screen = readHeader(input, tokens, fileName, load.fontNamed,
                             [&image](VideoStandard standard) { image.standard = standard; });
    if (!load.screen)
        return load;
    load.font = LoadDisplayFont(font, load.fontNamed);
    if (!load.font->result)
        return load;
    load.screen = readCells(tokens, CellCount(image.standard), fileName,
                            [&image](int i, std::uint8_t code, std::optional<std::uint8_t> attribute) {
                                image.codes[i] = code;
                                if (attribute)
                                    image.attributes[i] = attributeFlags(*attribute);
                            });
    return load;
}

FileResult readDisplayMemoryScreen(CellCodes& codes, CellAttributeBytes& attributes, const QString& fileName,
                                   DisplayMemoryHeader& header)
{
    QFile file;
    if (FileResult opened = openKitFile(file, fileName, FileKind::DisplayMemory); !opened)
        return opened;
    TextInput input(file);
    TokenReader tokens(input);
    VideoStandard standard = VideoStandard::PAL;
    QString fontFileName;
    if (FileResult read =
            readHeader(input, tokens, fileName, fontFileName, [&standard](VideoStandard read) { standard = read; });
        !read)
        return read;
    FileResult read = readCells(tokens, CellCount(standard), fileName,
                                [&codes, &attributes](int i, std::uint8_t code, std::optional<std::uint8_t> attribute) {
                                    codes[i] = code;
                                    if (attribute)
                                        attributes[i] = *attribute;
                                });
    if (read)
        header = {standard, fontFileName};
    return read;
}

FileResult ReadDisplayMemoryFile(CellCodes& codes, CellAttributeBytes& attributes, const QString& fileName)
{
    DisplayMemoryHeader header{};
    return readDisplayMemoryScreen(codes, attributes, fileName, header);
}

FileResult SaveDisplayMemory(VideoStandard standard, const QString& fontFileName, const CellCodes& codes,
                             const CellAttributeFlags& attributes, const QString& fileName)
{
    QByteArray text;
    text.append(FilePartNumber).append(LineEnd);
    text.append(standard == VideoStandard::NTSC ? "NTSC" : "PAL").append(LineEnd);
    text.append(nameBytes(fontFileName)).append(LineEnd);
    for (int i = 0; i < CellCount(standard); ++i) {
        text.append(QByteArray::number(codes[i])).append(LineEnd);
        text.append(QByteArray::number(attributeByte(attributes[i]))).append(LineEnd);
    }
    const SaveResult saved = saveWholeFile(fileName, text, Durability::Synced);
    if (!saved)
        return unsavedFile(FileKind::DisplayMemory, fileName, saved);
    return {};
}

}  // namespace kit

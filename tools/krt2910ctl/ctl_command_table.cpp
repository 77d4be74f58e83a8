/*
 * Holds the one table that describes every command, together with the take functions that check a
 * command's operands and option values. Parsing and help both read the table, so a new command
 * needs a row, a take function and a run function. parseArguments calls the row's take function
 * once request.command and request.options are set; the function moves what it accepts into the
 * request's typed fields. A take function returns nothing on success and otherwise the reason, to
 * which parseArguments adds the command's name.
 */
#include "tools/krt2910ctl/ctl_command_table.h"

#include "tools/krt2910ctl/ctl_commands.h"
#include "tools/krt2910ctl/ctl_files.h"
#include "tools/krt2910ctl/ctl_glyph_codes.h"
#include "tools/krt2910ctl/ctl_render.h"
#include "kit/link/number_text.h"
#include "kit/picture/picture_scale.h"

#include "kit/display/screen_text.h"
#include "kit/font/font_sheet.h"
#include "kit/font/truetype_font.h"

#include <QCoreApplication>

namespace ctl {

namespace {

std::optional<std::uint8_t> byteOf(const QString& text)
{
    const auto number = kit::parseInteger(text);
    // The range is checked before the cast, which would otherwise turn 256 into 0.
    if (!number || *number < 0 || *number > 0xFF)
        return std::nullopt;
    return static_cast<std::uint8_t>(*number);
}

// The reason when the operands are not exactly the command's.
std::optional<QString> countProblem(const QStringList& operands, const Request& request)
{
    // The count comes from the command's own row, so request.command must be set. The take
    // functions run this check first, directly or through takeFile, and may index the operands
    // only after it has passed.
    const std::vector<CommandOperand>& names = request.command->operands;
    const qsizetype expected = static_cast<qsizetype>(names.size());
    // The first operand not given is the one named: "write 0x10" has one of two operands, so
    // names[1] gives "missing VALUE".
    if (operands.size() < expected)
        return QString("missing ") + names[operands.size()].name;
    // Likewise the first one too many is quoted: "read 1 2" expects one operand and reports '2'.
    if (operands.size() > expected)
        return QString("unexpected argument '%1'").arg(operands[expected]);
    return std::nullopt;
}

// For a command without operands: the expected count is 0, so any word after the command is
// reported as unexpected.
std::optional<QString> takeNothing(const QStringList& operands, Request& request)
{
    return countProblem(operands, request);
}

// Turns byteOf's result round: there an empty optional means failure, here it means success. The
// byte keeps its old value when the text is refused.
std::optional<QString> takeByte(const QString& text, std::uint8_t& byte)
{
    const auto number = byteOf(text);
    if (!number)
        return QString("'%1' is not a number from 0 to 255").arg(text);
    byte = *number;
    return std::nullopt;
}

std::optional<QString> takeAddress(const QStringList& operands, Request& request)
{
    if (const auto problem = countProblem(operands, request))
        return problem;
    return takeByte(operands[0], request.address);
}

std::optional<QString> takeAddressAndValue(const QStringList& operands, Request& request)
{
    if (const auto problem = countProblem(operands, request))
        return problem;
    // The address is already stored when the value turns out wrong; that does no harm, since
    // parseArguments returns no request along with an error.
    if (const auto problem = takeByte(operands[0], request.address))
        return problem;
    return takeByte(operands[1], request.value);
}

std::optional<QString> takeFile(const QStringList& operands, Request& request)
{
    if (const auto problem = countProblem(operands, request))
        return problem;
    // An empty argument ("") still counts as an operand and passes countProblem, so it is refused
    // here, under the name the table gives the operand.
    if (operands[0].isEmpty())
        return QString(request.command->operands[0].name) + " is empty";
    request.file = operands[0];
    return std::nullopt;
}

std::optional<QString> takeFontUpload(const QStringList& operands, Request& request)
{
    if (const auto problem = takeFile(operands, request))
        return problem;
    // Without --codes the request keeps its initial selection of all glyphs.
    if (!request.options.contains("codes"))
        return std::nullopt;
    QString problem;
    const auto glyphs = parseGlyphCodes(request.options.value("codes"), problem);
    if (!glyphs)
        return "--codes: " + problem;
    request.glyphs = *glyphs;
    return std::nullopt;
}

// A whole number from 1 to maximum, when the option is given.
std::optional<QString> takeScale(const Request& request, int maximum, int& scale)
{
    // Without the option the caller's scale stays as it was, 1 in a new request.
    if (!request.options.contains("scale"))
        return std::nullopt;
    bool ok = false;
    // Base 10 alone is read, so "0x4" is refused, unlike register addresses, which may be
    // hexadecimal. A number too large for an int clears ok and gets the same message as one out of
    // range.
    const int number = request.options.value("scale").toInt(&ok, 10);
    if (!ok || number < 1 || number > maximum)
        return QString("--scale must be a whole number from 1 to %1").arg(maximum);
    scale = number;
    return std::nullopt;
}

// The file one of the file commands reads, and the file it writes (--out).
std::optional<QString> takeFileAndOut(const QStringList& operands, Request& request)
{
    if (const auto problem = takeFile(operands, request))
        return problem;
    // The parser cannot demand an option, so the required ones are looked up in the command's row:
    // "render a.kdm" gives "missing --out FILE.png". An empty value has been refused by
    // valueProblem before this, so a required option that is present has a value.
    for (const CommandOption& option : request.command->options) {
        if (option.required && !request.options.contains(option.name))
            return QString("missing --%1 %2").arg(option.name, option.valueName);
    }
    request.out = request.options.value("out");
    return std::nullopt;
}

std::optional<QString> takeRender(const QStringList& operands, Request& request)
{
    if (const auto problem = takeFileAndOut(operands, request))
        return problem;
    // An option not given reads as an empty string from the map, which is how the request marks
    // the default. The two cannot be confused, because valueProblem refuses an option given with
    // an empty value.
    request.font = request.options.value("font");
    request.background = request.options.value("background");
    // The limit must be the constant that the --scale help text in the render row is filled with,
    // or the help and the check would disagree.
    return takeScale(request, kit::MaximumScale, request.scale);
}

std::optional<QString> takeFontExport(const QStringList& operands, Request& request)
{
    if (const auto problem = takeFileAndOut(operands, request))
        return problem;
    // A font sheet has its own limit, separate from that of render's picture; the font-export row
    // shows the same constant in its help.
    return takeScale(request, kit::MaximumSheetScale, request.scale);
}

std::optional<QString> takeFontImport(const QStringList& operands, Request& request)
{
    return takeFileAndOut(operands, request);
}

std::optional<QString> takeFontFromTtf(const QStringList& operands, Request& request)
{
    request.base = request.options.value("base");
    if (const auto problem = takeFileAndOut(operands, request))
        return problem;
    if (!request.options.contains("height"))
        return std::nullopt;
    // An empty capHeight means as large as fits, so a height that cannot be read has to be
    // reported here and not passed on, where it would look like an option that was never given.
    request.capHeight = kit::parseCapHeight(request.options.value("height"));
    if (!request.capHeight)
        return QString("--height must be a whole number from %1 to %2")
            .arg(kit::SmallestCapHeight)
            .arg(kit::LargestCapHeight);
    return std::nullopt;
}

std::optional<QString> takeScreenFromText(const QStringList& operands, Request& request)
{
    if (const auto problem = takeFileAndOut(operands, request))
        return problem;
    request.font = request.options.value("font");
    // The switch has no value and is stored with an empty string, so its presence in the map is
    // what counts.
    request.ntsc = request.options.contains("ntsc");
    // An empty name stands for the default font and skips the check on names.
    if (!request.font.isEmpty() && !kit::isScreenFontName(request.font))
        return QString("--font must name the font on one line");
    return std::nullopt;
}

// Shared by the rows of read and write. QT_TRANSLATE_NOOP only marks the text for the translation
// tools and leaves it unchanged; translated looks it up later.
const char* const registerAddress =
    QT_TRANSLATE_NOOP("ctl::Help", "The register's address, 0 to 255: decimal, or hexadecimal after 0x, $ or x.");

}  // namespace

// The text is looked up before the numbers go in, because the source with its %1 is the key of the
// translation. Each arg call replaces the lowest marker left, so the numbers must stand in marker
// order: for --height the smallest goes to %1, then the largest to %2.
QString translated(const HelpWords& words)
{
    QString text = QCoreApplication::translate("ctl::Help", words.source);
    for (int number : words.numbers)
        text = text.arg(number);
    return text;
}

// The table is built on the first call and never changes afterwards, so the pointers that
// findCommand and findOption return, and the one kept in a Request, stay valid while the program
// runs. The help lists the commands in the order of the rows.
const std::vector<CommandEntry>& commandTable()
{
    // Rows are filled by position: name, summary, notes, whether the command talks to the kit,
    // operands, options, a further flag, the take function and the run function. Operands stand in
    // the order the take function indexes them. An option's name has no dashes, its value name is
    // empty for a switch, and a last true makes it required.
    static const std::vector<CommandEntry> table{
        {"detect",
         QT_TRANSLATE_NOOP("ctl::Help", "print the port where a kit answers"),
         "",
         true,
         {},
         {},
         false,
         takeNothing,
         runDetect},
        {"read",
         QT_TRANSLATE_NOOP("ctl::Help", "print the value read at ADDR (0xHH)"),
         "",
         true,
         {{"ADDR", registerAddress}},
         {},
         false,
         takeAddress,
         runRead},
        {"write",
         QT_TRANSLATE_NOOP("ctl::Help", "write VALUE to the register at ADDR"),
         "",
         true,
         {{"ADDR", registerAddress},
          {"VALUE",
           QT_TRANSLATE_NOOP("ctl::Help", "The value to write, 0 to 255: decimal, or hexadecimal after 0x, $ or x.")}},
         {},
         false,
         takeAddressAndValue,
         runWrite},
        {"upload-display",
         QT_TRANSLATE_NOOP("ctl::Help", "load a screen into the chip's display memory"),
         "",
         true,
         {{"FILE.kdm", QT_TRANSLATE_NOOP("ctl::Help", "The screen to load.")}},
         {},
         false,
         takeFile,
         runUploadDisplay},
        {"upload-font",
         QT_TRANSLATE_NOOP("ctl::Help", "load a font, or some of its glyphs, into the chip"),
         QT_TRANSLATE_NOOP("ctl::Help", "The OSD is off while the glyphs go up; VM0 then gets its value back."),
         true,
         {{"FILE.kcm", QT_TRANSLATE_NOOP("ctl::Help", "The font to load.")}},
         {{"codes", "LIST",
           QT_TRANSLATE_NOOP("ctl::Help", "Send only the glyphs of LIST: codes and ranges LOW-HIGH separated by "
                                          "commas (0x41-0x5A,0x30).")}},
         false,
         takeFontUpload,
         runUploadFont},
        {"render",
         QT_TRANSLATE_NOOP("ctl::Help", "draw the screen as the chip would show it, into a PNG file"),
         QT_TRANSLATE_NOOP("ctl::Help", "The chip's power-on registers are used, with the OSD on."),
         false,
         {{"FILE.kdm", QT_TRANSLATE_NOOP("ctl::Help", "The screen to draw.")}},
         {{"out", "FILE.png", QT_TRANSLATE_NOOP("ctl::Help", "The picture to write."), true},
          {"font", "FILE.kcm",
           QT_TRANSLATE_NOOP("ctl::Help", "The font to draw with; by default the one the screen names, looked up "
                                          "beside the screen first.")},
          {"scale",
           "N",
           {QT_TRANSLATE_NOOP("ctl::Help", "Enlarge every pixel to N x N, N from 1 to %1."), {kit::MaximumScale}}},
          {"background", "PIC",
           QT_TRANSLATE_NOOP("ctl::Help", "Draw over PIC, a PNG or JPEG picture scaled to the active video area, or "
                                          "over colour bars when PIC is bars.")}},
         false,
         takeRender,
         runRender},
        {"font-export",
         QT_TRANSLATE_NOOP("ctl::Help", "draw the font as a sheet of 16 x 16 glyphs"),
         QT_TRANSLATE_NOOP("ctl::Help", "A font sheet has 16 x 16 cells of 12 x 18 pixels, the glyph of code row * 16 "
                                        "+ column in each, transparent, white or black."),
         false,
         {{"FILE.kcm", QT_TRANSLATE_NOOP("ctl::Help", "The font to draw.")}},
         {{"out", "SHEET.png", QT_TRANSLATE_NOOP("ctl::Help", "The sheet to write."), true},
          {"scale",
           "N",
           {QT_TRANSLATE_NOOP("ctl::Help", "Enlarge every pixel to N x N, N from 1 to %1."),
            {kit::MaximumSheetScale}}}},
         false,
         takeFontExport,
         runFontExport},
        {"font-import",
         QT_TRANSLATE_NOOP("ctl::Help", "read a font sheet of any of the eight scales into a font"),
         "",
         false,
         {{"SHEET.png", QT_TRANSLATE_NOOP("ctl::Help", "The font sheet to read.")}},
         {{"out", "FILE.kcm", QT_TRANSLATE_NOOP("ctl::Help", "The font to write."), true}},
         false,
         takeFontImport,
         runFontImport},
        {"font-from-ttf",
         QT_TRANSLATE_NOOP("ctl::Help", "draw a font from a TrueType or OpenType font over a base font"),
         QT_TRANSLATE_NOOP("ctl::Help", "Draws the codes 0x20-0x7E and 0xA0-0xFF, white with a black outline, and "
                                        "takes the others from the base font; glyphs too wide for the cell are "
                                        "narrowed."),
         false,
         {{"FONT.ttf", QT_TRANSLATE_NOOP("ctl::Help", "The TrueType or OpenType font to draw from.")}},
         {{"out", "FILE.kcm", QT_TRANSLATE_NOOP("ctl::Help", "The font to write."), true},
          {"base", "FILE.kcm",
           QT_TRANSLATE_NOOP("ctl::Help",
                             "The font of the other codes (default: defaultCM.kcm, as KRT2910 finds it).")},
          {"height",
           "N",
           {QT_TRANSLATE_NOOP("ctl::Help", "The height of the capitals in pixels, %1 to %2 (default: as large as "
                                           "fits the cell)."),
            {kit::SmallestCapHeight, kit::LargestCapHeight}}}},
         true,
         takeFontFromTtf,
         runFontFromTtf},
        {"screen-from-text",
         QT_TRANSLATE_NOOP("ctl::Help", "make a screen from lines of text"),
         QT_TRANSLATE_NOOP("ctl::Help", "Each line of the text (UTF-8 or Latin-1) becomes a row, and each character "
                                        "the cell of its Latin-1 code."),
         false,
         {{"FILE.txt", QT_TRANSLATE_NOOP("ctl::Help", "The text to read.")}},
         {{"out", "FILE.kdm", QT_TRANSLATE_NOOP("ctl::Help", "The screen to write."), true},
          {"ntsc", "", QT_TRANSLATE_NOOP("ctl::Help", "Make an NTSC screen instead of a PAL one.")},
          {"font", "NAME.kcm", QT_TRANSLATE_NOOP("ctl::Help", "The font the screen names (default: defaultCM.kcm).")}},
         false,
         takeScreenFromText,
         runScreenFromText},
    };
    return table;
}

// The whole name must match, case included; abbreviations are not accepted. A null result becomes
// "unknown command" in parseArguments, unless help or version was asked for.
const CommandEntry* findCommand(const QString& name)
{
    for (const CommandEntry& command : commandTable()) {
        if (name == command.name)
            return &command;
    }
    return nullptr;
}

// Searches the command's own options alone, so port and verbose give null here; parseArguments
// deals with those itself. Through this an option of another command is found out: "font-import"
// with --scale is refused because its row has only out.
const CommandOption* findOption(const CommandEntry& command, const QString& name)
{
    for (const CommandOption& option : command.options) {
        if (name == option.name)
            return &option;
    }
    return nullptr;
}

}  // namespace ctl

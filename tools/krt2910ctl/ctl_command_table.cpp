/*
 * Holds the table that ties each command's name to its synopsis, its options, the function that
 * checks its operands and the function that runs it. A check function receives the operands and a
 * Request whose options are already filled in; it returns nothing when they are right, or the
 * reason they are wrong. The checks build on one another: the operand count comes first, then each
 * value, then the options. A check stops at its first problem and may leave the Request partly
 * filled, so a Request is only fit to run after its check returned nothing. The help text walks
 * the same table, so a new entry appears there by itself.
 */
#include "ctl_command_table.h"

#include "ctl_commands.h"
#include "ctl_files.h"
#include "ctl_glyph_codes.h"
#include "ctl_render.h"
#include "number_text.h"
#include "picture_scale.h"

#include "display/screen_text.h"
#include "font/font_sheet.h"
#include "font/truetype_font.h"

namespace ctl {

namespace {

// The range is tested on the parsed number before the cast, which would otherwise wrap: 256 would
// become register 0 instead of being refused. Text that is no number and a number out of range
// give the same empty result.
std::optional<std::uint8_t> byteOf(const QString& text)
{
    const auto number = krt::ParseInteger(text);
    if (!number || *number < 0 || *number > 0xFF)
        return std::nullopt;
    return static_cast<std::uint8_t>(*number);
}

// The reason when the operands are not exactly the named ones.
std::optional<QString> countProblem(const QStringList& operands, const QStringList& names)
{
    // The count of operands is also the index of the first absent name: write with one operand has
    // size 1, and names[1] gives "missing VALUE".
    if (operands.size() < names.size())
        return "missing " + names[operands.size()];
    // The first operand too many sits just past the last name: read with operands 1 and 2 reports
    // "unexpected argument '2'".
    if (operands.size() > names.size())
        return QString("unexpected argument '%1'").arg(operands[names.size()]);
    return std::nullopt;
}

// With no names to match, a first operand is already one too many, so the request needs no
// filling.
std::optional<QString> takeNothing(const QStringList& operands, Request&)
{
    return countProblem(operands, {});
}

// Stores the byte only when the whole text is valid; on a problem the caller's byte keeps its old
// value and the reason quotes the text as typed.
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
    // The count must be checked before operands[0] is read, since indexing past the end of a
    // QStringList is not allowed.
    if (const auto problem = countProblem(operands, {"ADDR"}))
        return problem;
    return takeByte(operands[0], request.address);
}

std::optional<QString> takeAddressAndValue(const QStringList& operands, Request& request)
{
    if (const auto problem = countProblem(operands, {"ADDR", "VALUE"}))
        return problem;
    // The operands are taken in order, so with both wrong the message is about ADDR. When only
    // VALUE is wrong, request.address has already been set by the time the reason is returned.
    if (const auto problem = takeByte(operands[0], request.address))
        return problem;
    return takeByte(operands[1], request.value);
}

// The common check of the commands that read one file. The name is the placeholder from the
// synopsis and serves in both messages, for example "missing FILE.kdm".
std::optional<QString> takeFile(const QStringList& operands, const QString& name, Request& request)
{
    if (const auto problem = countProblem(operands, {name}))
        return problem;
    // An empty argument (a quoted "" in the shell) counts as an operand and passes the count
    // check, so it is refused here.
    if (operands[0].isEmpty())
        return name + " is empty";
    request.file = operands[0];
    return std::nullopt;
}

std::optional<QString> takeScreenFile(const QStringList& operands, Request& request)
{
    return takeFile(operands, "FILE.kdm", request);
}

std::optional<QString> takeFontUpload(const QStringList& operands, Request& request)
{
    if (const auto problem = takeFile(operands, "FILE.kcm", request))
        return problem;
    // Without --codes the request keeps the default selection of all glyphs. The test is for
    // presence, not for an empty value, so a --codes with an empty list goes to the parser instead
    // of quietly meaning the whole font.
    if (!request.options.contains("codes"))
        return std::nullopt;
    QString problem;
    const auto glyphs = ParseGlyphCodes(request.options.value("codes"), problem);
    if (!glyphs)
        return "--codes: " + problem;
    request.glyphs = *glyphs;
    return std::nullopt;
}

// A whole number from 1 to maximum, when the option is given.
std::optional<QString> takeScale(const Request& request, int maximum, int& scale)
{
    // Returning early leaves the caller's scale as it was, which is 1 in a fresh Request.
    if (!request.options.contains("scale"))
        return std::nullopt;
    bool ok = false;
    // Base 10 is fixed, so "0x2" is refused, unlike for ADDR and VALUE. Text that is no number, or
    // one too large for an int, clears ok and gets the same message as a number out of range.
    const int number = request.options.value("scale").toInt(&ok, 10);
    if (!ok || number < 1 || number > maximum)
        return QString("--scale must be a whole number from 1 to %1").arg(maximum);
    scale = number;
    return std::nullopt;
}

// The file one of the file commands reads, and the file it writes (--out).
std::optional<QString> takeFileAndOut(const QStringList& operands, const QString& name, const QString& outName,
                                      Request& request)
{
    if (const auto problem = takeFile(operands, name, request))
        return problem;
    // Every command that writes a file needs --out, but the option parser cannot know that an
    // option is required, so its absence is found here, after the operand's own problems.
    if (!request.options.contains("out"))
        return "missing --out " + outName;
    request.out = request.options.value("out");
    return std::nullopt;
}

std::optional<QString> takeRender(const QStringList& operands, Request& request)
{
    if (const auto problem = takeFileAndOut(operands, "FILE.kdm", "FILE.png", request))
        return problem;
    // QMap::value gives an empty string for an option that was not given. That is just what
    // Request uses for the screen's own font and for the flat colour, so neither option needs a
    // presence test.
    request.font = request.options.value("font");
    request.background = request.options.value("background");
    return takeScale(request, picture::MaximumScale, request.scale);
}

std::optional<QString> takeFontExport(const QStringList& operands, Request& request)
{
    if (const auto problem = takeFileAndOut(operands, "FILE.kcm", "SHEET.png", request))
        return problem;
    // A sheet has its own largest scale, apart from the one for render's picture; the limit in the
    // message follows the maximum passed here.
    return takeScale(request, kit::MaximumSheetScale, request.scale);
}

std::optional<QString> takeFontImport(const QStringList& operands, Request& request)
{
    return takeFileAndOut(operands, "SHEET.png", "FILE.kcm", request);
}

std::optional<QString> takeFontFromTtf(const QStringList& operands, Request& request)
{
    request.base = request.options.value("base");
    if (const auto problem = takeFileAndOut(operands, "FONT.ttf", "FILE.kcm", request))
        return problem;
    // An empty capHeight means capitals as large as fit, but ParseCapHeight also returns empty for
    // a bad value. Leaving here when --height is absent keeps the two apart: past this line, empty
    // can only mean a bad value.
    if (!request.options.contains("height"))
        return std::nullopt;
    request.capHeight = kit::ParseCapHeight(request.options.value("height"));
    if (!request.capHeight)
        return QString("--height must be a whole number from %1 to %2")
            .arg(kit::SmallestCapHeight)
            .arg(kit::LargestCapHeight);
    return std::nullopt;
}

std::optional<QString> takeScreenFromText(const QStringList& operands, Request& request)
{
    if (const auto problem = takeFileAndOut(operands, "FILE.txt", "FILE.kdm", request))
        return problem;
    request.font = request.options.value("font");
    // ntsc takes no value and is stored with an empty one, so its presence in the map is what
    // counts.
    request.ntsc = request.options.contains("ntsc");
    // An empty name stands for the default font and skips the check.
    if (!request.font.isEmpty() && !kit::IsScreenFontName(request.font))
        return QString("--font must name the font on one line");
    return std::nullopt;
}

}  // namespace

// The table is built on the first call and lives until the program ends without changing, so
// pointers to its entries and options may be kept.
const std::vector<CommandEntry>& CommandTable()
{
    // The values follow the order of CommandEntry's fields: the first bool is onLink, the one
    // after the options is drawsText. An option written with its name alone takes a value; only
    // ntsc turns that off.
    static const std::vector<CommandEntry> table{
        {"detect", "", "print the port where a kit answers", true, {}, false, takeNothing, RunDetect},
        {"read", "ADDR", "print the value read at ADDR (0xHH)", true, {}, false, takeAddress, RunRead},
        {"write", "ADDR VALUE", "write VALUE to the register at ADDR", true, {}, false, takeAddressAndValue, RunWrite},
        {"upload-display",
         "FILE.kdm",
         "load a screen into the chip's display memory",
         true,
         {},
         false,
         takeScreenFile,
         RunUploadDisplay},
        {"upload-font",
         "FILE.kcm [--codes LIST]",
         "load a font, or some of its glyphs, into the chip",
         true,
         {{"codes"}},
         false,
         takeFontUpload,
         RunUploadFont},
        {"render",
         "FILE.kdm --out OUT.png [--font FONT.kcm] [--scale N] [--background PIC]",
         "draw the screen as the chip would show it, into a PNG file",
         false,
         {{"out"}, {"font"}, {"scale"}, {"background"}},
         false,
         takeRender,
         RunRender},
        {"font-export",
         "FILE.kcm --out SHEET.png [--scale N]",
         "draw the font as a sheet of 16 x 16 glyphs",
         false,
         {{"out"}, {"scale"}},
         false,
         takeFontExport,
         RunFontExport},
        {"font-import",
         "SHEET.png --out FILE.kcm",
         "read a font sheet of any of the eight scales into a font",
         false,
         {{"out"}},
         false,
         takeFontImport,
         RunFontImport},
        {"font-from-ttf",
         "FONT.ttf --out FILE.kcm [--base FILE.kcm] [--height N]",
         "draw a font from a TrueType or OpenType font over a base font",
         false,
         {{"out"}, {"base"}, {"height"}},
         true,
         takeFontFromTtf,
         RunFontFromTtf},
        {"screen-from-text",
         "FILE.txt --out FILE.kdm [--ntsc] [--font NAME.kcm]",
         "make a screen from lines of text",
         false,
         {{"out"}, {"font"}, {"ntsc", false}},
         false,
         takeScreenFromText,
         RunScreenFromText},
    };
    return table;
}

// The name must match exactly, including case. The result points into the table, or is nullptr for
// an unknown name.
const CommandEntry* FindCommand(const QString& name)
{
    for (const CommandEntry& command : CommandTable()) {
        if (name == command.name)
            return &command;
    }
    return nullptr;
}

const CommandOption* FindOption(const QString& name)
{
    // port belongs to no single command, so it has no entry in the table and is kept here, static
    // so that the returned pointer stays valid.
    static const CommandOption port{"port"};
    if (name == port.name)
        return &port;
    // The first match wins, whichever command it belongs to: "out" is an option of five commands,
    // and render's is returned. Options that share a name must therefore agree on takesValue.
    // Whether the option fits the command given is not answered here.
    for (const CommandEntry& command : CommandTable()) {
        for (const CommandOption& option : command.options) {
            if (name == option.name)
                return &option;
        }
    }
    return nullptr;
}

QString HelpText()
{
    QString text = "Usage: krt2910ctl [--port NAME] [--verbose] COMMAND [ARGUMENTS]\n"
                   "       krt2910ctl --help | --version\n"
                   "\n"
                   "Commands:\n";
    for (const CommandEntry& command : CommandTable()) {
        // The blank goes in only before a synopsis that is not empty, so detect gets none at its
        // end.
        const QString synopsis = QString(command.name) + (qstrlen(command.synopsis) ? " " : "") + command.synopsis;
        // A negative width pads on the right. "write ADDR VALUE" has 16 characters and gets 12
        // blanks, which puts its summary in the common column; up to 25 characters at least three
        // blanks remain. "upload-font FILE.kcm [--codes LIST]" has 35, so its summary moves to a
        // line of its own.
        text += synopsis.size() < 26 ? QString("  %1%2\n").arg(synopsis, -28).arg(command.summary)
                                     : QString("  %1\n      %2\n").arg(synopsis, command.summary);
    }
    // The markers %1 to %3 are replaced by the limits at the end, the same constants the checks
    // use, so help and checks agree. A percent sign followed by a digit elsewhere in this text
    // would be taken for a marker too.
    text += QString("\n"
                    "Options, before or after the command:\n"
                    "      --port NAME  the kit's port: a name under /dev (ttyUSB0) or a path;\n"
                    "                   without it every serial port is tried, then those of\n"
                    "                   KRT2910_PORTS (colon-separated)\n"
                    "  -v, --verbose    after an error, the kit program's whole message with its\n"
                    "                   check-list\n"
                    "  -h, --help       print this help and exit\n"
                    "      --version    print the version and exit\n"
                    "      --           end the options\n"
                    "\n"
                    "ADDR and VALUE are 0 to 255: decimal, or hexadecimal after 0x, $ or x.\n"
                    "upload-font --codes sends only the glyphs of LIST, codes and ranges LOW-HIGH\n"
                    "separated by commas (0x41-0x5A,0x30), with the OSD off meanwhile as for the\n"
                    "whole font.\n"
                    "render uses the font the screen names (looked up beside the screen first) or the\n"
                    "one given, and the chip's power-on registers with the OSD on; N (1 to %1)\n"
                    "enlarges every pixel to N x N. --background draws it over PIC, a PNG or JPEG\n"
                    "picture scaled to the active video area, or over colour bars when PIC is bars.\n"
                    "A font sheet has 16 x 16 cells of 12 x 18 pixels, code row * 16 + column in\n"
                    "each, transparent, white or black. font-from-ttf draws the codes 0x20-0x7E and\n"
                    "0xA0-0xFF, white with a black outline, and takes the others from the base font\n"
                    "(default: defaultCM.kcm, as KRT2910 finds it); its capitals are N pixels tall\n"
                    "(%2 to %3), or as large as fits the cell, and glyphs too wide for the cell are\n"
                    "narrowed. screen-from-text makes each line of the text (UTF-8 or Latin-1) a row\n"
                    "and each character the cell of its Latin-1 code; the screen is PAL unless\n"
                    "--ntsc, and names the font NAME.kcm (default: defaultCM.kcm).\n"
                    "\n"
                    "Exit status:\n"
                    "  0  success\n"
                    "  1  the kit did not answer, or refused what it was sent\n"
                    "  2  usage error\n"
                    "  3  the port or a file could not be opened, read or written\n"
                    "  128 + N  ended by signal N: SIGINT 130, SIGTERM 143, SIGHUP 129; upload-font\n"
                    "     first finishes the glyph in flight and gives VM0 its value back, unless a\n"
                    "     second signal comes\n")
                .arg(picture::MaximumScale)
                .arg(kit::SmallestCapHeight)
                .arg(kit::LargestCapHeight);
    return text;
}

}  // namespace ctl

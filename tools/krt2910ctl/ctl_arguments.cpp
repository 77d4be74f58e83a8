#include "ctl_arguments.h"

#include "number_text.h"
#include "picture_scale.h"

#include "font/font_sheet.h"

namespace ctl {

namespace {

std::optional<std::uint8_t> byteOf(const QString& text)
{
    const auto number = krt::ParseInteger(text);
    if (!number || *number < 0 || *number > 0xFF)
        return std::nullopt;
    return static_cast<std::uint8_t>(*number);
}

// An option of a file command: a value after its name ("--name value" or "--name=value"), or
// a flag without one.
struct Option {
    const char* name;
    QString* value;
    bool* flag;
};

// The arguments after a file command: one file and the options, each at most once, in any order.
// The file and --out must be given.
bool ParseFileArguments(QStringList rest, Request& request, std::initializer_list<Option> options)
{
    while (!rest.isEmpty()) {
        QString argument = rest.takeFirst();
        QString* target = nullptr;
        for (const Option& option : options) {
            if (argument == option.name && option.flag) {
                if (*option.flag)
                    return false;
                *option.flag = true;
                argument.clear();
            } else if (argument == option.name) {
                if (rest.isEmpty())
                    return false;
                argument = rest.takeFirst();
                target = option.value;
            } else if (option.value && argument.startsWith(QString(option.name) + "=")) {
                argument = argument.mid(int(qstrlen(option.name)) + 1);
                target = option.value;
            }
        }
        if (argument.isEmpty() && !target)
            continue;
        if (!target && argument.startsWith("--"))
            return false;
        if (!target)
            target = &request.file;
        if (!target->isEmpty() || argument.isEmpty())
            return false;
        *target = argument;
    }
    return !request.file.isEmpty() && !request.out.isEmpty();
}

// A scale of 1 to maximum, when one is given.
bool ParseScaleOption(const QString& text, int maximum, int& scale)
{
    if (text.isEmpty())
        return true;
    bool ok = false;
    scale = text.toInt(&ok, 10);
    return ok && scale >= 1 && scale <= maximum;
}

// The file commands by name, with the options each takes.
std::optional<Request> ParseFileCommand(const QString& command, const QStringList& rest, Request request)
{
    QString scale;
    if (command == "render") {
        request.command = Command::Render;
        if (!ParseFileArguments(rest, request, {{"--font", &request.font, nullptr}, {"--out", &request.out, nullptr},
                                                {"--scale", &scale, nullptr}}) ||
            !ParseScaleOption(scale, picture::MaximumScale, request.scale))
            return std::nullopt;
        return request;
    }
    if (command == "font-export") {
        request.command = Command::FontExport;
        if (!ParseFileArguments(rest, request, {{"--out", &request.out, nullptr}, {"--scale", &scale, nullptr}}) ||
            !ParseScaleOption(scale, kit::MaximumSheetScale, request.scale))
            return std::nullopt;
        return request;
    }
    if (command == "font-import") {
        request.command = Command::FontImport;
        if (!ParseFileArguments(rest, request, {{"--out", &request.out, nullptr}}))
            return std::nullopt;
        return request;
    }
    if (command == "font-from-ttf") {
        request.command = Command::FontFromTtf;
        if (!ParseFileArguments(rest, request, {{"--out", &request.out, nullptr}, {"--base", &request.base, nullptr}}))
            return std::nullopt;
        return request;
    }
    if (command == "screen-from-text") {
        request.command = Command::ScreenFromText;
        if (!ParseFileArguments(rest, request, {{"--out", &request.out, nullptr}, {"--font", &request.font, nullptr},
                                                {"--ntsc", nullptr, &request.ntsc}}))
            return std::nullopt;
        return request;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Request> ParseArguments(const QStringList& arguments)
{
    Request request;
    QStringList rest = arguments;
    if (!rest.isEmpty() && rest.front().startsWith("--port=")) {
        request.port = rest.takeFirst().mid(int(sizeof "--port=") - 1);
        if (request.port.isEmpty())
            return std::nullopt;
    } else if (!rest.isEmpty() && rest.front() == "--port") {
        rest.removeFirst();
        if (rest.isEmpty() || rest.front().isEmpty())
            return std::nullopt;
        request.port = rest.takeFirst();
    }
    if (rest.isEmpty())
        return std::nullopt;
    const QString command = rest.takeFirst();
    if (command == "detect" && rest.isEmpty()) {
        request.command = Command::Detect;
        return request;
    }
    if (command == "read" && rest.size() == 1) {
        const auto address = byteOf(rest[0]);
        if (!address)
            return std::nullopt;
        request.command = Command::Read;
        request.address = *address;
        return request;
    }
    if (command == "write" && rest.size() == 2) {
        const auto address = byteOf(rest[0]);
        const auto value = byteOf(rest[1]);
        if (!address || !value)
            return std::nullopt;
        request.command = Command::Write;
        request.address = *address;
        request.value = *value;
        return request;
    }
    if ((command == "upload-display" || command == "upload-font") && rest.size() == 1 && !rest[0].isEmpty()) {
        request.command = command == "upload-display" ? Command::UploadDisplay : Command::UploadFont;
        request.file = rest[0];
        return request;
    }
    if (request.port.isEmpty())
        return ParseFileCommand(command, rest, request);
    return std::nullopt;
}

QString UsageText()
{
    return QString("usage: krt2910ctl [--port NAME] detect\n"
                   "       krt2910ctl [--port NAME] read ADDR\n"
                   "       krt2910ctl [--port NAME] write ADDR VALUE\n"
                   "       krt2910ctl [--port NAME] upload-display FILE.kdm\n"
                   "       krt2910ctl [--port NAME] upload-font FILE.kcm\n"
                   "       krt2910ctl render FILE.kdm [--font FILE.kcm] --out FILE.png [--scale N]\n"
                   "       krt2910ctl font-export FILE.kcm --out SHEET.png [--scale N]\n"
                   "       krt2910ctl font-import SHEET.png --out FILE.kcm\n"
                   "       krt2910ctl font-from-ttf FONT.ttf --out FILE.kcm [--base FILE.kcm]\n"
                   "       krt2910ctl screen-from-text FILE.txt --out FILE.kdm [--ntsc] [--font NAME.kcm]\n"
                   "\n"
                   "detect prints the port where a kit answers; read prints the register's value;\n"
                   "the uploads load a screen or a font into the chip.\n"
                   "render draws the screen as the chip would show it, with its font (the one the screen\n"
                   "names, looked up beside it first, or the one given) and the chip's power-on registers\n"
                   "with the OSD on; N (1 to %1) enlarges every pixel to N x N.\n"
                   "font-export draws the font as a sheet of 16 x 16 cells of 12 x 18 pixels, code\n"
                   "row * 16 + column in each, transparent, white or black; font-import reads a sheet\n"
                   "of any of the eight scales back. font-from-ttf draws the codes 0x20-0x7E and\n"
                   "0xA0-0xFF from a TrueType or OpenType font, white with a black outline, and takes\n"
                   "the other codes from the base font (default: defaultCM.kcm).\n"
                   "screen-from-text makes each line of the text (UTF-8 or Latin-1) a row of the\n"
                   "screen and each character the cell of its Latin-1 code; the screen is PAL unless\n"
                   "--ntsc, and names the font NAME.kcm (default: defaultCM.kcm).\n"
                   "Without --port every serial port is tried (the ports of KRT2910_PORTS too, colon-separated).\n"
                   "ADDR and VALUE are 0 to 255: decimal, or hexadecimal after 0x, $ or x.\n").arg(picture::MaximumScale);
}

}  // namespace ctl

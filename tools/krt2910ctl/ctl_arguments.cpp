#include "ctl_arguments.h"

#include "number_text.h"
#include "picture_scale.h"

namespace ctl {

namespace {

std::optional<std::uint8_t> byteOf(const QString& text)
{
    const auto number = krt::ParseInteger(text);
    if (!number || *number < 0 || *number > 0xFF)
        return std::nullopt;
    return static_cast<std::uint8_t>(*number);
}

// The arguments after "render": the screen file and the options, each at most once, in any
// order, as "--name value" or "--name=value".
bool ParseRenderArguments(QStringList rest, Request& request)
{
    QString scale;
    while (!rest.isEmpty()) {
        QString argument = rest.takeFirst();
        QString* target = nullptr;
        for (const auto& [name, option] : {std::pair{"--font", &request.font}, {"--out", &request.out}, {"--scale", &scale}}) {
            if (argument == name) {
                if (rest.isEmpty())
                    return false;
                argument = rest.takeFirst();
                target = option;
            } else if (argument.startsWith(QString(name) + "=")) {
                argument = argument.mid(int(qstrlen(name)) + 1);
                target = option;
            }
        }
        if (!target && argument.startsWith("--"))
            return false;
        if (!target)
            target = &request.file;
        if (!target->isEmpty() || argument.isEmpty())
            return false;
        *target = argument;
    }
    if (request.file.isEmpty() || request.out.isEmpty())
        return false;
    if (!scale.isEmpty()) {
        const auto number = picture::ParseScale(scale);
        if (!number)
            return false;
        request.scale = *number;
    }
    return true;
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
    if (command == "render" && request.port.isEmpty()) {
        request.command = Command::Render;
        if (!ParseRenderArguments(rest, request))
            return std::nullopt;
        return request;
    }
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
                   "\n"
                   "detect prints the port where a kit answers; read prints the register's value;\n"
                   "the uploads load a screen or a font into the chip.\n"
                   "render draws the screen as the chip would show it, with its font (the one the screen\n"
                   "names, looked up beside it first, or the one given) and the chip's power-on registers\n"
                   "with the OSD on; N (1 to %1) enlarges every pixel to N x N.\n"
                   "Without --port every serial port is tried (the ports of KRT2910_PORTS too, colon-separated).\n"
                   "ADDR and VALUE are 0 to 255: decimal, or hexadecimal after 0x, $ or x.\n").arg(picture::MaximumScale);
}

}  // namespace ctl

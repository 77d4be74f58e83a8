#include "ctl_arguments.h"

#include "number_text.h"

namespace ctl {

namespace {

std::optional<std::uint8_t> byteOf(const QString& text)
{
    const auto number = krt::ParseInteger(text);
    if (!number || *number < 0 || *number > 0xFF)
        return std::nullopt;
    return static_cast<std::uint8_t>(*number);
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
    return std::nullopt;
}

QString UsageText()
{
    return "usage: krt2910ctl [--port NAME] detect\n"
           "       krt2910ctl [--port NAME] read ADDR\n"
           "       krt2910ctl [--port NAME] write ADDR VALUE\n"
           "       krt2910ctl [--port NAME] upload-display FILE.kdm\n"
           "       krt2910ctl [--port NAME] upload-font FILE.kcm\n"
           "\n"
           "detect prints the port where a kit answers; read prints the register's value;\n"
           "the uploads load a screen or a font into the chip.\n"
           "Without --port every serial port is tried (the ports of KRT2910_PORTS too, colon-separated).\n"
           "ADDR and VALUE are 0 to 255: decimal, or hexadecimal after 0x, $ or x.\n";
}

}  // namespace ctl

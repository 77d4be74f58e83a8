#include "ctl_commands.h"

#include "ctl_files.h"
#include "ctl_render.h"
#include "dialogs.h"
#include "kit_detection.h"
#include "link_messages.h"
#include "port_list.h"
#include "register_transactions.h"
#include "console_progress.h"
#include "upload_commands.h"

#include <cstdio>

namespace ctl {

namespace {

int failure(const QString& text)
{
    ui::showMessage(ui::MessageType::Error, QString(), text);
    return 1;
}

QString hexByte(std::uint8_t value)
{
    return QString("0x%1").arg(value, 2, 16, QChar('0')).toUpper().replace("0X", "0x");
}

// Finds the kit on the request's port or, without one, on every port; the message on failure.
std::optional<QString> findKit(krt::PortConnection& connection, const QString& port, QString& message)
{
    if (!port.isEmpty()) {
        switch (krt::DetectKit(connection, port)) {
        case krt::Detection::Found: return port;
        case krt::Detection::CannotOpen:
            message = krt::CannotOpenPortMessage(port, connection.openFailure());
            return std::nullopt;
        case krt::Detection::NoKit: message = krt::KitNotFoundOnPortMessage(port); return std::nullopt;
        }
    }
    const QStringList ports = krt::ListPorts();
    if (ports.isEmpty()) {
        message = krt::NoPortsMessage();
        return std::nullopt;
    }
    const auto found = krt::Autodetect(connection, ports);
    if (!found)
        message = krt::KitNotFoundMessage();
    return found;
}

// Opens the request's port, or finds the kit when there is none.
bool connect(krt::PortConnection& connection, const QString& port, QString& message)
{
    if (port.isEmpty())
        return findKit(connection, port, message).has_value();
    if (connection.OpenPort(port))
        return true;
    message = krt::CannotOpenPortMessage(port, connection.openFailure());
    return false;
}

void printLine(const QString& text)
{
    std::printf("%s\n", text.toLocal8Bit().constData());
    std::fflush(stdout);
}

int upload(krt::PortConnection& connection, const Request& request)
{
    QString failedStep;
    if (request.command == Command::UploadDisplay) {
        if (krt::RunDisplayMemoryUpload(connection, request.file, &failedStep))
            return 0;
        return failure(krt::DisplayUploadFailureLine() + "\n" + failedStep + krt::KitChecklist());
    }
    krt::ConsoleProgress progress;
    if (krt::RunCharacterMemoryUpload(connection, request.file, progress, &failedStep))
        return 0;
    return failure(krt::CharacterUploadFailureLine() + "\n" + failedStep + krt::KitChecklist());
}

}  // namespace

int Run(const Request& request)
{
    switch (request.command) {
    case Command::Render: return RunRender(request);
    case Command::FontExport: return RunFontExport(request);
    case Command::FontImport: return RunFontImport(request);
    case Command::FontFromTtf: return RunFontFromTtf(request);
    case Command::ScreenFromText: return RunScreenFromText(request);
    default: break;
    }
    krt::PortConnection connection;
    QString message;
    if (request.command == Command::Detect) {
        const auto found = findKit(connection, request.port, message);
        if (!found)
            return failure(message);
        printLine(*found);
        return 0;
    }
    if (!connect(connection, request.port, message))
        return failure(message);
    if (request.command == Command::UploadDisplay || request.command == Command::UploadFont)
        return upload(connection, request);
    if (request.command == Command::Read) {
        std::uint8_t value = 0;
        if (!krt::ReadRegister(connection, request.address, value))
            return failure(QString("Error Reading from Register %1.").arg(hexByte(request.address)) +
                           krt::KitChecklist());
        printLine(hexByte(value));
        return 0;
    }
    if (!krt::WriteRegister(connection, request.address, request.value))
        return failure(QString("Error Writing to Register %1.").arg(hexByte(request.address)) + krt::KitChecklist());
    return 0;
}

}  // namespace ctl

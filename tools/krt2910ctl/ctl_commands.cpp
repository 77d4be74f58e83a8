#include "ctl_commands.h"

#include "console_progress.h"
#include "ctl_file_failures.h"
#include "ctl_interruption.h"
#include "ctl_report.h"
#include "display/kdm_file.h"
#include "font/kcm_file.h"
#include "kit_detection.h"
#include "link_messages.h"
#include "port_list.h"
#include "register_transactions.h"
#include "upload_commands.h"

#include <QList>
#include <QPair>

#include <memory>

namespace ctl {

namespace {

const char* const NoAnswer = "the kit did not answer";

QString hexByte(std::uint8_t value)
{
    return QString("0x%1").arg(value, 2, 16, QChar('0')).toUpper().replace("0X", "0x");
}

// The port layer's line on why the port did not open, as a reason: without its final full stop.
QString openFailureReason(const krt::PortConnection& connection)
{
    QString reason = connection.openFailure();
    if (reason.endsWith('.'))
        reason.chop(1);
    return reason;
}

int portFailure(const Request& request, const krt::PortConnection& connection)
{
    return Fail(request, CannotOpen, request.port, openFailureReason(connection),
                krt::CannotOpenPortMessage(request.port, connection.openFailure(),
                                           connection.openFailureMayBeInUse()));
}

// Opens the request's port and finds the kit there or, without a port, on every serial port in
// turn. Nothing on success; otherwise the exit status, with the failure told.
std::optional<int> findKit(krt::PortConnection& connection, const Request& request)
{
    if (!request.port.isEmpty()) {
        switch (krt::DetectKit(connection, request.port)) {
        case krt::Detection::Found: return std::nullopt;
        case krt::Detection::CannotOpen: return portFailure(request, connection);
        case krt::Detection::NoKit:
            return Fail(request, LinkFailure, request.port, NoAnswer, krt::KitNotFoundOnPortMessage(request.port));
        }
    }
    const QStringList ports = krt::ListPorts();
    if (ports.isEmpty())
        return Fail(request, CannotOpen, "serial ports", "none found; name one with --port or in KRT2910_PORTS",
                    krt::NoPortsMessage());
    QList<QPair<QString, QString>> unopened;
    for (const QString& port : ports) {
        const krt::Detection detection = krt::DetectKit(connection, port);
        if (detection == krt::Detection::Found)
            return std::nullopt;
        if (detection == krt::Detection::CannotOpen)
            unopened.append({port, openFailureReason(connection)});
    }
    if (unopened.size() < ports.size())
        return Fail(request, LinkFailure, "serial ports", QString("the kit did not answer on any of %1").arg(ports.join(", ")),
                    krt::KitNotFoundMessage());
    for (const auto& [port, reason] : unopened)
        Fail(request, CannotOpen, port, reason);
    return Fail(request, CannotOpen, "serial ports", "none could be opened", krt::KitNotFoundMessage());
}

// Opens the request's port, or finds the kit when it names none.
std::optional<int> connect(krt::PortConnection& connection, const Request& request)
{
    if (request.port.isEmpty())
        return findKit(connection, request);
    if (connection.OpenPort(request.port))
        return std::nullopt;
    return portFailure(request, connection);
}

// The reason an upload stopped, from the step it names ("The kit did not acknowledge glyph 9.").
QString stepReason(QString step)
{
    if (step.endsWith('.'))
        step.chop(1);
    if (!step.isEmpty())
        step[0] = step[0].toLower();
    return step;
}

}  // namespace

int RunDetect(const Request& request)
{
    krt::PortConnection connection;
    if (const auto failed = findKit(connection, request))
        return *failed;
    PrintLine(connection.portName());
    return Success;
}

int RunRead(const Request& request)
{
    krt::PortConnection connection;
    if (const auto failed = connect(connection, request))
        return *failed;
    std::uint8_t value = 0;
    if (!krt::ReadRegister(connection, request.address, value)) {
        const QString firstLine = QString("Error Reading from Register %1.").arg(hexByte(request.address));
        return Fail(request, LinkFailure, "read " + hexByte(request.address), NoAnswer, firstLine + krt::KitChecklist());
    }
    PrintLine(hexByte(value));
    return Success;
}

int RunWrite(const Request& request)
{
    krt::PortConnection connection;
    if (const auto failed = connect(connection, request))
        return *failed;
    if (!krt::WriteRegister(connection, request.address, request.value)) {
        const QString firstLine = QString("Error Writing to Register %1.").arg(hexByte(request.address));
        return Fail(request, LinkFailure, "write " + hexByte(request.address), NoAnswer, firstLine + krt::KitChecklist());
    }
    return Success;
}

int RunUploadDisplay(const Request& request)
{
    // The file is read before the port is touched, so that a bad file changes nothing.
    kit::CellCodes codes{};
    kit::CellAttributeBytes attributes{};
    if (const kit::FileResult read = kit::ReadDisplayMemoryFile(codes, attributes, request.file); !read)
        return FileFailed(request, read.failure());
    krt::PortConnection connection;
    if (const auto failed = connect(connection, request))
        return *failed;
    QString failedStep;
    if (!krt::RunDisplayCellsUpload(connection, codes, attributes, &failedStep))
        return Fail(request, LinkFailure, "upload-display " + request.file, stepReason(failedStep),
                    krt::DisplayUploadFailureLine() + "\n" + failedStep + krt::KitChecklist());
    return Success;
}

int RunUploadFont(const Request& request)
{
    const auto image = std::make_unique<kit::CharacterMemoryImage>();
    if (const kit::FileResult read = kit::ReadCharacterMemoryFile(*image, request.file); !read)
        return FileFailed(request, read.failure());
    krt::PortConnection connection;
    if (const auto failed = connect(connection, request))
        return *failed;
    krt::ConsoleProgress progress;
    QString failedStep;
    // A signal stops the upload after the glyph in flight, and the OSD is switched back on.
    const Interruption interruption;
    const bool uploaded = krt::RunGlyphUpload(connection, *image, request.glyphs, progress, &failedStep,
                                              [&] { return interruption.caught() != 0; });
    const QString what = "upload-font " + request.file;
    if (interruption.caught()) {
        if (!uploaded)
            Fail(request, LinkFailure, what, stepReason(failedStep));
        return InterruptedStatus(interruption.caught());
    }
    if (!uploaded)
        return Fail(request, LinkFailure, what, stepReason(failedStep),
                    krt::CharacterUploadFailureLine() + "\n" + failedStep + krt::KitChecklist());
    return Success;
}

}  // namespace ctl

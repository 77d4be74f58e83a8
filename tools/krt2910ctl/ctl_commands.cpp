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

#include <memory>
#include <QCoreApplication>

namespace ctl {

namespace {

const char* const NoAnswer = QT_TRANSLATE_NOOP("ctl::Report", "the kit did not answer");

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

Failure portFailure(const QString& port, const krt::PortConnection& connection)
{
    return {CannotOpen,
            port,
            openFailureReason(connection),
            krt::CannotOpenPortMessage(port, connection.openFailure(), connection.openFailureMayBeInUse()),
            {}};
}

// The reason an upload stopped, from its step's line ("The kit did not acknowledge glyph 9.").
QString stepReason(const krt::UploadStep& failedStep)
{
    QString step = krt::UploadStepLine(failedStep);
    if (step.endsWith('.'))
        step.chop(1);
    if (!step.isEmpty())
        step[0] = step[0].toLower();
    return step;
}

}  // namespace

std::optional<Failure> FindKit(krt::PortConnection& connection, const QString& port)
{
    if (!port.isEmpty()) {
        switch (krt::DetectKit(connection, port)) {
        case krt::Detection::Found:
            return std::nullopt;
        case krt::Detection::CannotOpen:
            return portFailure(port, connection);
        case krt::Detection::NoKit:
            return Failure{LinkFailure,
                           port,
                           QCoreApplication::translate("ctl::Report", NoAnswer),
                           krt::KitNotFoundOnPortMessage(port),
                           {}};
        }
    }
    const QStringList ports = krt::ListPorts();
    if (ports.isEmpty())
        return Failure{
            CannotOpen,
            "serial ports",
            QCoreApplication::translate("ctl::Report", "none found; name one with --port or in KRT2910_PORTS"),
            krt::NoPortsMessage(),
            {}};
    QStringList unopened;
    for (const QString& candidate : ports) {
        const krt::Detection detection = krt::DetectKit(connection, candidate);
        if (detection == krt::Detection::Found)
            return std::nullopt;
        if (detection == krt::Detection::CannotOpen)
            unopened << candidate + ": " + openFailureReason(connection);
    }
    if (unopened.size() < ports.size())
        return Failure{
            LinkFailure,
            "serial ports",
            QCoreApplication::translate("ctl::Report", "the kit did not answer on any of %1").arg(ports.join(", ")),
            krt::KitNotFoundMessage(),
            {}};
    return Failure{CannotOpen, "serial ports", QCoreApplication::translate("ctl::Report", "none could be opened"),
                   krt::KitNotFoundMessage(), unopened};
}

std::optional<Failure> ConnectKit(krt::PortConnection& connection, const QString& port)
{
    if (port.isEmpty())
        return FindKit(connection, port);
    if (connection.OpenPort(port))
        return std::nullopt;
    return portFailure(port, connection);
}

std::optional<Failure> ReadKitRegister(krt::PortConnection& connection, std::uint8_t address, std::uint8_t& value)
{
    if (krt::ReadRegister(connection, address, value))
        return std::nullopt;
    const QString firstLine =
        QCoreApplication::translate("ctl::Report", "Error Reading from Register %1.").arg(hexByte(address));
    return Failure{LinkFailure,
                   "read " + hexByte(address),
                   QCoreApplication::translate("ctl::Report", NoAnswer),
                   firstLine + krt::KitChecklist(),
                   {}};
}

std::optional<Failure> WriteKitRegister(krt::PortConnection& connection, std::uint8_t address, std::uint8_t value)
{
    if (krt::WriteRegister(connection, address, value))
        return std::nullopt;
    const QString firstLine =
        QCoreApplication::translate("ctl::Report", "Error Writing to Register %1.").arg(hexByte(address));
    return Failure{LinkFailure,
                   "write " + hexByte(address),
                   QCoreApplication::translate("ctl::Report", NoAnswer),
                   firstLine + krt::KitChecklist(),
                   {}};
}

std::optional<Failure> ReadDisplayFile(const QString& file, DisplayCells& cells)
{
    if (const kit::FileResult read = kit::ReadDisplayMemoryFile(cells.codes, cells.attributes, file); !read)
        return FileFailureOf(read.failure());
    return std::nullopt;
}

std::optional<Failure> ReadFontFile(const QString& file, kit::CharacterMemoryImage& image)
{
    if (const kit::FileResult read = kit::ReadCharacterMemoryFile(image, file); !read)
        return FileFailureOf(read.failure());
    return std::nullopt;
}

std::optional<Failure> UploadDisplayCells(krt::PortConnection& connection, const QString& file,
                                          const DisplayCells& cells)
{
    krt::UploadStep failedStep;
    if (krt::RunDisplayCellsUpload(connection, cells.codes, cells.attributes, &failedStep))
        return std::nullopt;
    return Failure{LinkFailure,
                   "upload-display " + file,
                   stepReason(failedStep),
                   krt::DisplayUploadFailureLine() + "\n" + krt::UploadStepLine(failedStep) + krt::KitChecklist(),
                   {}};
}

std::optional<Failure> UploadFontImage(krt::PortConnection& connection, const QString& file,
                                       const kit::CharacterMemoryImage& image, const krt::GlyphSelection& glyphs,
                                       krt::UploadProgress& progress, const krt::UploadStop& stop)
{
    krt::UploadStep failedStep;
    bool stopped = false;
    const auto watchedStop = [&] { return stopped = stop && stop(); };
    if (krt::RunGlyphUpload(connection, image, glyphs, progress, &failedStep, watchedStop))
        return std::nullopt;
    // A stopped upload is no fault of the kit: it has no check-list.
    const QString fullMessage =
        stopped ? QString()
                : krt::CharacterUploadFailureLine() + "\n" + krt::UploadStepLine(failedStep) + krt::KitChecklist();
    return Failure{LinkFailure, "upload-font " + file, stepReason(failedStep), fullMessage, {}};
}

int RunDetect(const Request& request)
{
    krt::PortConnection connection;
    if (const auto failed = FindKit(connection, request.port))
        return Fail(request, *failed);
    PrintLine(connection.portName());
    return Success;
}

int RunRead(const Request& request)
{
    krt::PortConnection connection;
    std::uint8_t value = 0;
    if (const auto failed = ConnectKit(connection, request.port))
        return Fail(request, *failed);
    if (const auto failed = ReadKitRegister(connection, request.address, value))
        return Fail(request, *failed);
    PrintLine(hexByte(value));
    return Success;
}

int RunWrite(const Request& request)
{
    krt::PortConnection connection;
    if (const auto failed = ConnectKit(connection, request.port))
        return Fail(request, *failed);
    if (const auto failed = WriteKitRegister(connection, request.address, request.value))
        return Fail(request, *failed);
    return Success;
}

int RunUploadDisplay(const Request& request)
{
    // The file is read once before the port is touched, so that a bad file changes nothing.
    DisplayCells cells;
    if (const auto failed = ReadDisplayFile(request.file, cells))
        return Fail(request, *failed);
    krt::PortConnection connection;
    if (const auto failed = ConnectKit(connection, request.port))
        return Fail(request, *failed);
    if (const auto failed = UploadDisplayCells(connection, request.file, cells))
        return Fail(request, *failed);
    return Success;
}

int RunUploadFont(const Request& request)
{
    // Read once before the port is touched, as a screen is.
    const auto image = std::make_unique<kit::CharacterMemoryImage>();
    if (const auto failed = ReadFontFile(request.file, *image))
        return Fail(request, *failed);
    krt::PortConnection connection;
    if (const auto failed = ConnectKit(connection, request.port))
        return Fail(request, *failed);
    krt::ConsoleProgress progress;
    // A signal stops the upload after the glyph in flight, and the OSD is switched back on.
    const Interruption interruption;
    const auto failed = UploadFontImage(connection, request.file, *image, request.glyphs, progress,
                                        [&] { return interruption.caught() != 0; });
    if (interruption.caught()) {
        if (failed)
            Fail(request, *failed);
        return InterruptedStatus(interruption.caught());
    }
    return failed ? Fail(request, *failed) : Success;
}

}  // namespace ctl

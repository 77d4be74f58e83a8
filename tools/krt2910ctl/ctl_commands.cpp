/*
 * Carries out the commands that talk to the kit. Each run function owns a PortConnection for its
 * own duration, opens it through connectKit or findKit and then calls its steps in order. A step
 * returns nothing on success and a filled Failure otherwise; the first Failure goes to Fail and
 * the later steps are not reached. The uploads read their file before the port is opened.
 */
#include "tools/krt2910ctl/ctl_commands.h"

#include "kit/link/console_progress.h"
#include "tools/krt2910ctl/ctl_file_failures.h"
#include "tools/krt2910ctl/ctl_interruption.h"
#include "tools/krt2910ctl/ctl_report.h"
#include "kit/display/kdm_file.h"
#include "kit/font/kcm_file.h"
#include "kit/link/kit_detection.h"
#include "kit/link/link_messages.h"
#include "kit/link/port_list.h"
#include "kit/link/register_transactions.h"
#include "kit/link/upload_commands.h"

#include <memory>
#include <QCoreApplication>

namespace ctl {

namespace {

// Only marked for translation here; each use passes it to QCoreApplication::translate with the
// same context at run time, when a translation can be loaded.
const char* const NoAnswer = QT_TRANSLATE_NOOP("ctl::Report", "the kit did not answer");

QString hexByte(std::uint8_t value)
{
    // toUpper raises the prefix along with the digits, so replace puts the small x back: 10
    // becomes 0x0a, then 0X0A, then 0x0A.
    return QString("0x%1").arg(value, 2, 16, QChar('0')).toUpper().replace("0X", "0x");
}

// The port layer's line on why the port did not open, as a reason: without its final full stop.
QString openFailureReason(const kit::PortConnection& connection)
{
    QString reason = connection.openFailure();
    if (reason.endsWith('.'))
        reason.chop(1);
    return reason;
}

// Takes the reason from the connection, so call it right after the attempt that failed. The reason
// serves twice: without its full stop for the short line, and as it stands in the longer message.
Failure portFailure(const QString& port, const kit::PortConnection& connection)
{
    return {CannotOpen,
            port,
            openFailureReason(connection),
            kit::cannotOpenPortMessage(port, connection.openFailure(), connection.openFailureMayBeInUse()),
            {}};
}

// The reason an upload stopped, from its step's line ("The kit did not acknowledge glyph 9.").
QString stepReason(const kit::UploadStep& failedStep)
{
    QString step = kit::uploadStepLine(failedStep);
    if (step.endsWith('.'))
        step.chop(1);
    // The reason continues a line, so "The kit did not" becomes "the kit did not". The empty check
    // guards step[0], which needs a first character.
    if (!step.isEmpty())
        step[0] = step[0].toLower();
    return step;
}

}  // namespace

std::optional<Failure> findKit(kit::PortConnection& connection, const QString& port)
{
    if (!port.isEmpty()) {
        // These three outcomes all return, so a named port that fails does not lead to a search of
        // the others.
        switch (kit::detectKit(connection, port)) {
        case kit::Detection::Found:
            return std::nullopt;
        case kit::Detection::CannotOpen:
            return portFailure(port, connection);
        case kit::Detection::NoKit:
            return Failure{LinkFailure,
                           port,
                           QCoreApplication::translate("ctl::Report", NoAnswer),
                           kit::kitNotFoundOnPortMessage(port),
                           {}};
        }
    }
    const QStringList ports = kit::ListPorts();
    // Must come before the counts are compared below: with no ports both are 0, and the last
    // return would claim that none could be opened.
    if (ports.isEmpty())
        return Failure{
            CannotOpen,
            "serial ports",
            QCoreApplication::translate("ctl::Report", "none found; name one with --port or in KRT2910_PORTS"),
            kit::noPortsMessage(),
            {}};
    QStringList unopened;
    for (const QString& candidate : ports) {
        const kit::Detection detection = kit::detectKit(connection, candidate);
        if (detection == kit::Detection::Found)
            return std::nullopt;
        // The reason is taken now, before the connection is used for the next candidate. A port
        // that opened but stayed silent is not added, which leaves this list shorter than ports.
        if (detection == kit::Detection::CannotOpen)
            unopened << candidate + ": " + openFailureReason(connection);
    }
    // With three ports of which two did not open, 2 < 3 means that one opened without an answer: a
    // failure of the link. With all three unopened, 3 < 3 is false and the failure below is
    // CannotOpen, with the reason of each port.
    if (unopened.size() < ports.size())
        return Failure{
            LinkFailure,
            "serial ports",
            QCoreApplication::translate("ctl::Report", "the kit did not answer on any of %1").arg(ports.join(", ")),
            kit::kitNotFoundMessage(),
            {}};
    return Failure{CannotOpen, "serial ports", QCoreApplication::translate("ctl::Report", "none could be opened"),
                   kit::kitNotFoundMessage(), unopened};
}

// A named port is only opened, without a call of detectKit, so a silent kit shows no earlier than
// the first register access or upload step.
std::optional<Failure> connectKit(kit::PortConnection& connection, const QString& port)
{
    if (port.isEmpty())
        return findKit(connection, port);
    if (connection.OpenPort(port))
        return std::nullopt;
    return portFailure(port, connection);
}

// An output: use value only when nothing is returned.
std::optional<Failure> readKitRegister(kit::PortConnection& connection, std::uint8_t address, std::uint8_t& value)
{
    if (kit::ReadRegister(connection, address, value))
        return std::nullopt;
    const QString firstLine =
        QCoreApplication::translate("ctl::Report", "Error Reading from Register %1.").arg(hexByte(address));
    return Failure{LinkFailure,
                   "read " + hexByte(address),
                   QCoreApplication::translate("ctl::Report", NoAnswer),
                   firstLine + kit::kitChecklist(),
                   {}};
}

std::optional<Failure> writeKitRegister(kit::PortConnection& connection, std::uint8_t address, std::uint8_t value)
{
    if (kit::WriteRegister(connection, address, value))
        return std::nullopt;
    const QString firstLine =
        QCoreApplication::translate("ctl::Report", "Error Writing to Register %1.").arg(hexByte(address));
    return Failure{LinkFailure,
                   "write " + hexByte(address),
                   QCoreApplication::translate("ctl::Report", NoAnswer),
                   firstLine + kit::kitChecklist(),
                   {}};
}

std::optional<Failure> readDisplayFile(const QString& file, DisplayCells& cells)
{
    if (const kit::FileResult read = kit::ReadDisplayMemoryFile(cells.codes, cells.attributes, file); !read)
        return fileFailureOf(read.failure());
    return std::nullopt;
}

std::optional<Failure> readFontFile(const QString& file, kit::CharacterMemoryImage& image)
{
    if (const kit::FileResult read = kit::ReadCharacterMemoryFile(image, file); !read)
        return fileFailureOf(read.failure());
    return std::nullopt;
}

std::optional<Failure> uploadDisplayCells(kit::PortConnection& connection, const QString& file,
                                          const DisplayCells& cells)
{
    // Filled in when the upload fails, and told twice: reworded by stepReason for the short
    // reason, and as its own line in the full message.
    kit::UploadStep failedStep;
    if (kit::runDisplayCellsUpload(connection, cells.codes, cells.attributes, &failedStep))
        return std::nullopt;
    return Failure{LinkFailure,
                   "upload-display " + file,
                   stepReason(failedStep),
                   kit::displayUploadFailureLine() + "\n" + kit::uploadStepLine(failedStep) + kit::kitChecklist(),
                   {}};
}

std::optional<Failure> uploadFontImage(kit::PortConnection& connection, const QString& file,
                                       const kit::CharacterMemoryImage& image, const kit::GlyphSelection& glyphs,
                                       kit::UploadProgress& progress, const kit::UploadStop& stop)
{
    kit::UploadStep failedStep;
    bool stopped = false;
    // Notes the answer while passing it on, so that a stop can be told from a fault of the link
    // after runGlyphUpload has returned false. The single = is an assignment whose value is
    // returned. An empty stop is not called and counts as no wish to stop.
    const auto watchedStop = [&] { return stopped = stop && stop(); };
    if (kit::runGlyphUpload(connection, image, glyphs, progress, &failedStep, watchedStop))
        return std::nullopt;
    // A stopped upload is no fault of the kit: it has no check-list.
    const QString fullMessage =
        stopped ? QString()
                : kit::characterUploadFailureLine() + "\n" + kit::uploadStepLine(failedStep) + kit::kitChecklist();
    return Failure{LinkFailure, "upload-font " + file, stepReason(failedStep), fullMessage, {}};
}

// Calls findKit even for a named port, because connectKit would accept one that opens without a
// kit answering. The name printed comes from the connection, since request.port is empty when the
// ports were searched.
int runDetect(const Request& request)
{
    kit::PortConnection connection;
    if (const auto failed = findKit(connection, request.port))
        return Fail(request, *failed);
    printLine(connection.portName());
    return Success;
}

int runRead(const Request& request)
{
    kit::PortConnection connection;
    std::uint8_t value = 0;
    if (const auto failed = connectKit(connection, request.port))
        return Fail(request, *failed);
    if (const auto failed = readKitRegister(connection, request.address, value))
        return Fail(request, *failed);
    printLine(hexByte(value));
    return Success;
}

int runWrite(const Request& request)
{
    kit::PortConnection connection;
    if (const auto failed = connectKit(connection, request.port))
        return Fail(request, *failed);
    if (const auto failed = writeKitRegister(connection, request.address, request.value))
        return Fail(request, *failed);
    return Success;
}

int runUploadDisplay(const Request& request)
{
    // The file is read once before the port is touched, so that a bad file changes nothing.
    DisplayCells cells;
    if (const auto failed = readDisplayFile(request.file, cells))
        return Fail(request, *failed);
    kit::PortConnection connection;
    if (const auto failed = connectKit(connection, request.port))
        return Fail(request, *failed);
    if (const auto failed = uploadDisplayCells(connection, request.file, cells))
        return Fail(request, *failed);
    return Success;
}

int runUploadFont(const Request& request)
{
    // Read once before the port is touched, as a screen is.
    const auto image = std::make_unique<kit::CharacterMemoryImage>();
    if (const auto failed = readFontFile(request.file, *image))
        return Fail(request, *failed);
    kit::PortConnection connection;
    if (const auto failed = connectKit(connection, request.port))
        return Fail(request, *failed);
    kit::ConsoleProgress progress;
    // A signal stops the upload after the glyph in flight, and the OSD is switched back on.
    const Interruption interruption;
    // The signals are caught only once the port is open; one that comes during the file read or
    // the opening still has its earlier effect.
    const auto failed = uploadFontImage(connection, request.file, *image, request.glyphs, progress,
                                        [&] { return interruption.caught() != 0; });
    // Tested before failed alone, because a signal can also arrive during the last glyph, when the
    // upload may still succeed. The exit status is then that of the signal, 130 for SIGINT (2),
    // and the result of Fail is dropped.
    if (interruption.caught()) {
        if (failed)
            Fail(request, *failed);
        return interruptedStatus(interruption.caught());
    }
    return failed ? Fail(request, *failed) : Success;
}

}  // namespace ctl

/*
 * Runs the simulator as a command-line program. The options are checked and gathered into
 * SimulatorOptions first, and the requested output files are written once as a trial, so that a
 * bad value or path ends the program before a port exists. Then the ending signals are blocked,
 * the simulator starts its worker thread and the port's path is printed for whoever wants to open
 * it. From there the main thread only waits for a signal, stops the simulator and returns 0.
 * Failures on the way go through line.fail(), whose result becomes the exit status.
 */
#include "kitsim/chip_state_json.h"
#include "kitsim/kit_simulator.h"
#include "kit/picture/picture_scale.h"
#include "ui/text/program_command_line.h"
#include "ui/text/qt_messages.h"
#include "ui/text/translations.h"
#include "kit/files/file_names.h"
#include "kit/files/whole_file.h"
#include "kit/messages/file_reasons.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <optional>

namespace {

// Base 0 lets the prefix choose the base: "0x10" is 16, "10" is 10 and "010" is octal 8. Both
// limits are allowed values, and an empty text or trailing letters fail the conversion and give
// nothing.
std::optional<int> number(const QString& text, int lowest, int highest)
{
    bool ok = false;
    const int value = text.toInt(&ok, 0);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Adds one fault for each frame number given to the option; false on a bad number.
bool addFaults(const QCommandLineParser& parser, const QString& option, kitsim::FaultKind kind, int delayMs,
               std::vector<kitsim::Fault>& faults)
{
    for (const QString& text : parser.values(option)) {
        // Frames are counted from 1, so 0 is refused rather than kept as a fault that could not
        // occur.
        const auto frame = number(text, 1, 1 << 30);
        if (!frame)
            return false;
        // Faults found before a bad number stay in the list; the caller gives up on false, so they
        // are not used.
        faults.push_back({*frame, kind, delayMs});
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    kit::failWritesPastTheFileSizeLimit();
    ui::installQtMessageHandler();
    QCoreApplication app(argc, argv);
    // This has to come before the option texts are built below, since translate() looks a text up
    // at the moment of the call.
    ui::loadTranslations("krt2910-kitsim");
    QCoreApplication::setApplicationName("krt2910-kitsim");
    QCoreApplication::setApplicationVersion(KRT2910_VERSION);
    ui::ProgramCommandLine line(
        "krt2910-kitsim", KRT2910_VERSION,
        QCoreApplication::translate("kitsim::Main",
                                    "Simulates the KRT2910 evaluation kit on a pseudo-terminal: prints the port's\n"
                                    "path, then answers every frame until interrupted. Frames are counted from 1.\n"
                                    "\n"
                                    "Exit status: 0 when ended by a signal; 2 on a wrong option or value, a picture\n"
                                    "that cannot be written, or no pseudo-terminal."));
    QCommandLineParser& parser = line.parser;
    parser.addOptions({
        {"pace", QCoreApplication::translate("kitsim::Main", "Carry bytes no faster than a 19200-baud line.")},
        {"status",
         QCoreApplication::translate("kitsim::Main", "The value of the status register, 0 to 255 (default 0x02)."),
         "VALUE"},
        {"drop", QCoreApplication::translate("kitsim::Main", "Send no reply to frame N (repeatable)."), "N"},
        {"corrupt",
         QCoreApplication::translate("kitsim::Main", "Reply to frame N with a wrong check byte (repeatable)."), "N"},
        {"delay", QCoreApplication::translate("kitsim::Main", "Send the reply to frame N late (repeatable)."), "N"},
        {"delay-ms",
         QCoreApplication::translate("kitsim::Main", "How late a delayed reply comes, 0 to 60000 (default 200)."),
         "MS"},
        {"state",
         QCoreApplication::translate("kitsim::Main", "Write the chip's state as JSON to FILE whenever it changes."),
         "FILE"},
        {"png",
         QCoreApplication::translate("kitsim::Main", "Keep the chip's picture in FILE, redrawn on every change."),
         "FILE"},
        {"scale",
         QCoreApplication::translate("kitsim::Main", "Draw the picture N times its size, 1 to %1 (default 1).")
             .arg(kit::MaximumScale),
         "N"},
        {"background",
         QCoreApplication::translate("kitsim::Main",
                                     "Draw the picture over a PNG or JPEG picture scaled to the active video area, or "
                                     "over colour bars with 'bars'; needs --png."),
         "FILE|bars"},
    });
    // A value here means the program is to end now with that exit status.
    if (const auto ended = line.parse(kit::argumentNames(argc, argv)))
        return *ended;
    const auto fail = [&line](const QString& what) { return line.fail(what); };
    if (!parser.positionalArguments().isEmpty())
        return fail(QCoreApplication::translate("kitsim::Main", "unexpected argument: %1")
                        .arg(parser.positionalArguments().front()));

    kitsim::SimulatorOptions options;
    options.paced = parser.isSet("pace");
    // An option that was not given yields an empty text, and an empty path means that no state
    // file is kept. The picture path below works the same way.
    options.statePath = parser.value("state");
    if (parser.isSet("status")) {
        const auto status = number(parser.value("status"), 0, 255);
        if (!status)
            return fail(QCoreApplication::translate("kitsim::Main", "the status must be a number from 0 to 255"));
        // The range check above makes the narrowing to one byte lossless.
        options.status = static_cast<std::uint8_t>(*status);
    }
    // Read before the faults are added, because the one delay is copied into every Delay fault,
    // wherever --delay-ms stood on the command line.
    int delayMs = 200;
    if (parser.isSet("delay-ms")) {
        const auto ms = number(parser.value("delay-ms"), 0, 60000);
        if (!ms)
            return fail(QCoreApplication::translate("kitsim::Main",
                                                    "the delay must be a number of milliseconds from 0 to 60000"));
        delayMs = *ms;
    }
    // The order settles which fault a frame shows when it is named twice, since faultFor() takes
    // the first match: with both --drop 3 and --delay 3, frame 3 gets no reply.
    if (!addFaults(parser, "drop", kitsim::FaultKind::Drop, 0, options.faults) ||
        !addFaults(parser, "corrupt", kitsim::FaultKind::Corrupt, 0, options.faults) ||
        !addFaults(parser, "delay", kitsim::FaultKind::Delay, delayMs, options.faults))
        return fail(QCoreApplication::translate("kitsim::Main", "a frame number must be a positive number"));

    options.picturePath = parser.value("png");
    if (parser.isSet("scale")) {
        const auto scale = kit::parseScale(parser.value("scale"));
        if (!scale)
            return fail(QCoreApplication::translate("kitsim::Main", "the scale must be a whole number from 1 to %1")
                            .arg(kit::MaximumScale));
        // Refused rather than ignored, as a scale has no effect without a picture.
        if (options.picturePath.isEmpty())
            return fail(QCoreApplication::translate("kitsim::Main", "--scale needs --png"));
        options.pictureScale = *scale;
    }
    if (parser.isSet("background")) {
        if (options.picturePath.isEmpty())
            return fail(QCoreApplication::translate("kitsim::Main", "--background needs --png"));
        // Fills pictureBackground in place; on failure the message names the argument as it was
        // given.
        const kit::FileResult read = kit::backgroundOfArgument(options.pictureBackground, parser.value("background"));
        if (!read)
            return fail(parser.value("background") + ": " + kit::fileFailureReason(read.failure()));
    }
    // Outputs that cannot be written are told before the port opens.
    const kitsim::ChipState firstState = kitsim::ChipModel(options.status).state();
    // The trial state comes from a chip with the same status as the simulator's own, so the file
    // already holds what start() will save first.
    if (!options.statePath.isEmpty()) {
        if (const auto problem = kitsim::writeFirstChipState(options.statePath, firstState))
            return fail(QCoreApplication::translate("kitsim::Main", "the state cannot be written to %1: %2")
                            .arg(options.statePath, *problem));
    }
    if (!options.picturePath.isEmpty()) {
        if (const auto problem = kitsim::writeFirstChipPicture(options.picturePath, firstState, options.pictureScale,
                                                               options.pictureBackground))
            return fail(QCoreApplication::translate("kitsim::Main", "the picture cannot be written to %1: %2")
                            .arg(options.picturePath, *problem));
    }

    // The signals that end the simulator are taken by this thread alone.
    sigset_t endSignals;
    // The signals are blocked before start() because a new thread inherits the mask of the one
    // that creates it. If the worker left them unblocked, a signal could be delivered there and
    // end the process by its default action, without sigwait() returning or stop() running.
    sigemptyset(&endSignals);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&endSignals, s);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    // If the reader of a piped output has gone, the write then fails with an error instead of
    // killing the process.
    std::signal(SIGPIPE, SIG_IGN);

    kitsim::KitSimulator simulator(options);
    if (!simulator.start())
        return fail(QCoreApplication::translate("kitsim::Main", "no pseudo-terminal could be opened"));
    std::printf("%s\n", kit::nameBytes(simulator.portPath()).constData());
    // Output to a pipe is held in a buffer, so without the flush a script waiting for the path
    // would not see it while the simulator runs.
    std::fflush(stdout);

    int received = 0;
    // Which signal came makes no difference, so the number is not looked at.
    sigwait(&endSignals, &received);
    // Joins the worker and closes the port. The destructor calls stop() again, which then finds no
    // thread to join and no descriptor left open.
    simulator.stop();
    return 0;
}

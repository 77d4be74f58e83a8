/*
 * Keeps the chip's state as JSON under a name. Regular files are written on the thread that calls
 * show, while FIFOs and devices are left to the worker, which waits for states until the
 * destructor ends them.
 */
#include "kitsim/chip_state_file.h"

#include "kitsim/chip_state_json.h"
#include "kitsim/in_place_output.h"

#include "kit/files/file_names.h"

#include <QCoreApplication>

namespace kitsim {

std::optional<QString> writeFirstChipState(const QString& path, const ChipState& state)
{
    const QByteArray name = kit::nameBytes(path);
    if (writtenInPlace(name))
        return inPlaceProblem(writeInPlaceOnce(name, chipStateJson(state)));
    const kit::SaveResult saved = writeChipState(path, state);
    return saved ? std::nullopt : std::optional(saved.reason);
}

ChipStateFile::ChipStateFile(QString statePath)
    : path(std::move(statePath)), report(QCoreApplication::translate("kitsim::Main", "the state"), path)
{
    // Started in the body, after all members run uses are in place.
    worker = std::thread(&ChipStateFile::run, this);
}

ChipStateFile::~ChipStateFile()
{
    // Ending the output as well keeps the join from waiting without limit on a reader that takes
    // nothing.
    states.end();
    output.end();
    worker.join();
}

void ChipStateFile::show(const ChipState& state)
{
    const QByteArray name = kit::nameBytes(path);
    if (!writtenInPlace(name)) {
        // Finished before show returns; the worker never sees this state.
        const kit::SaveResult saved = writeChipState(path, state);
        report.take(saved ? std::nullopt : std::optional(saved.reason));
        return;
    }
    states.put(state);
}

void ChipStateFile::run()
{
    blockPipeSignalOnThisThread();
    const QByteArray name = kit::nameBytes(path);
    while (const auto state = states.next()) {
        const int error = output.write(name, chipStateJson(*state));
        report.take(inPlaceProblem(error));
        // Only a write that went on past the end waits in vain: nothing more goes out.
        if (error == WaitedInVain)
            return;
    }
}

}  // namespace kitsim

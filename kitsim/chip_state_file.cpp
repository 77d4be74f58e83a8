#include "chip_state_file.h"

#include "chip_state_json.h"
#include "in_place_output.h"

#include "files/file_names.h"

#include <QCoreApplication>

namespace kitsim {

std::optional<QString> WriteFirstChipState(const QString& path, const ChipState& state)
{
    const QByteArray name = kit::NameBytes(path);
    if (WrittenInPlace(name))
        return InPlaceProblem(WriteInPlaceOnce(name, ChipStateJson(state)));
    const kit::SaveResult saved = WriteChipState(path, state);
    return saved ? std::nullopt : std::optional(saved.reason);
}

ChipStateFile::ChipStateFile(QString statePath)
    : path(std::move(statePath)), report(QCoreApplication::translate("kitsim::Main", "the state"), path)
{
    worker = std::thread(&ChipStateFile::run, this);
}

ChipStateFile::~ChipStateFile()
{
    states.end();
    output.end();
    worker.join();
}

void ChipStateFile::show(const ChipState& state)
{
    const QByteArray name = kit::NameBytes(path);
    if (!WrittenInPlace(name)) {
        const kit::SaveResult saved = WriteChipState(path, state);
        report.take(saved ? std::nullopt : std::optional(saved.reason));
        return;
    }
    states.put(state);
}

void ChipStateFile::run()
{
    BlockPipeSignalOnThisThread();
    const QByteArray name = kit::NameBytes(path);
    while (const auto state = states.next()) {
        const int error = output.write(name, ChipStateJson(*state));
        report.take(InPlaceProblem(error));
        // Only a write that went on past the end waits in vain: nothing more goes out.
        if (error == WaitedInVain)
            return;
    }
}

}  // namespace kitsim

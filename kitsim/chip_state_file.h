#pragma once

#include "kitsim/chip_model.h"
#include "kitsim/failed_write_report.h"
#include "kitsim/in_place_output.h"
#include "kitsim/newest_state.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <thread>

namespace kitsim {

// Writes the chip's state once under the name, as the state file's first state: a regular file
// is replaced whole; a FIFO or a device is written into, and a FIFO that nobody reads, or whose
// reader takes nothing for a second, fails. Nothing when it was written, else why not.
std::optional<QString> writeFirstChipState(const QString& path, const ChipState& state);

// Keeps the chip's state as JSON under a name. A regular file (or a name not taken yet) is
// replaced whole at once, so that it holds every change before the kit answers the frame that made
// it. A FIFO or a device is written on a thread of its own, the newest state next, so a reader that
// stalls never holds up the line; at the end the last state gets a second to go out. A write that
// fails is told on standard error.
class ChipStateFile {
public:
    explicit ChipStateFile(QString path);
    ~ChipStateFile();
    ChipStateFile(const ChipStateFile&) = delete;
    ChipStateFile& operator=(const ChipStateFile&) = delete;

    void show(const ChipState& state);

private:
    void run();

    const QString path;
    FailedWriteReport report;
    InPlaceOutput output;
    NewestState states;
    std::thread worker;
};

}  // namespace kitsim

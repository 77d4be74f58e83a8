#pragma once

#include "kitsim/chip_model.h"
#include "kitsim/failed_write_report.h"
#include "kitsim/in_place_output.h"
#include "kitsim/newest_state.h"
#include "kit/picture/video_background.h"

#include <QString>

#include <optional>
#include <thread>

namespace kitsim {

// Writes the chip's picture once under the name, as the first picture: a regular file is replaced
// whole; a FIFO or a device is written into, and a FIFO that nobody reads, or whose reader takes
// nothing for a second, fails. Nothing when it was written, else why not.
std::optional<QString> writeFirstChipPicture(const QString& path, const ChipState& state, int scale,
                                             const kit::Background& background);

// Keeps a PNG file showing the chip's picture. Pictures are drawn and written on a thread of
// their own, so the line is never held up; when states come faster than they are written, the
// newest one is written next. A regular file is replaced whole each time; a FIFO or a device is
// written into, and while its reader takes nothing the thread waits for it until the writer ends,
// then a second more. The last state handed over is written before the writer ends. A write that
// fails is told on standard error.
class ChipPictureWriter {
public:
    ChipPictureWriter(QString fileName, int scale, kit::Background background);
    ~ChipPictureWriter();
    ChipPictureWriter(const ChipPictureWriter&) = delete;
    ChipPictureWriter& operator=(const ChipPictureWriter&) = delete;

    void show(const ChipState& state);

private:
    void run();

    const QString fileName;
    const int scale;
    const kit::Background background;
    FailedWriteReport report;
    InPlaceOutput output;
    NewestState states;
    std::thread worker;
};

}  // namespace kitsim

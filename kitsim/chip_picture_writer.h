#pragma once

#include "chip_model.h"
#include "failed_write_report.h"
#include "newest_state.h"
#include "video_background.h"

#include <QString>

#include <thread>

namespace kitsim {

// Keeps a PNG file showing the chip's picture. Pictures are drawn and written on a thread of
// their own, so the line is never held up; when states come faster than they are written, the
// newest one is written next. The last state handed over is written before the writer ends. A
// write that fails is told on standard error.
class ChipPictureWriter {
public:
    ChipPictureWriter(QString fileName, int scale, picture::Background background);
    ~ChipPictureWriter();
    ChipPictureWriter(const ChipPictureWriter&) = delete;
    ChipPictureWriter& operator=(const ChipPictureWriter&) = delete;

    void show(const ChipState& state);

private:
    void run();

    const QString fileName;
    const int scale;
    const picture::Background background;
    FailedWriteReport report;
    NewestState states;
    std::thread worker;
};

}  // namespace kitsim

#include "chip_picture_writer.h"

#include "screen_of_chip.h"

namespace kitsim {

ChipPictureWriter::ChipPictureWriter(QString pictureFile, int pictureScale, picture::Background pictureBackground)
    : fileName(std::move(pictureFile)), scale(pictureScale), background(std::move(pictureBackground)),
      worker(&ChipPictureWriter::run, this)
{
}

ChipPictureWriter::~ChipPictureWriter()
{
    {
        std::lock_guard lock(mutex);
        ending = true;
    }
    changed.notify_one();
    worker.join();
}

void ChipPictureWriter::show(const ChipState& state)
{
    {
        std::lock_guard lock(mutex);
        pending = state;
    }
    changed.notify_one();
}

void ChipPictureWriter::run()
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return pending || ending; });
        if (!pending)
            return;
        const ChipState state = *pending;
        pending.reset();
        lock.unlock();
        WriteChipPicture(fileName, state, scale, background);
        lock.lock();
    }
}

}  // namespace kitsim

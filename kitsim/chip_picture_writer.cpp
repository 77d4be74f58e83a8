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
    states.end();
    worker.join();
}

void ChipPictureWriter::show(const ChipState& state)
{
    states.put(state);
}

void ChipPictureWriter::run()
{
    while (const auto state = states.next())
        WriteChipPicture(fileName, *state, scale, background);
}

}  // namespace kitsim

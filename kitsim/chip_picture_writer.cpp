#include "chip_picture_writer.h"

#include "screen_of_chip.h"

namespace kitsim {

ChipPictureWriter::ChipPictureWriter(QString pictureFile, int pictureScale, picture::Background pictureBackground)
    : fileName(std::move(pictureFile)), scale(pictureScale), background(std::move(pictureBackground)),
      report(QStringLiteral("the picture"), fileName),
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
    while (const auto state = states.next()) {
        const kit::SaveResult saved = WriteChipPicture(fileName, *state, scale, background);
        report.take(saved ? std::nullopt : std::optional(saved.reason));
    }
}

}  // namespace kitsim

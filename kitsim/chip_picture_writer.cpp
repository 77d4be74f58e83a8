#include "chip_picture_writer.h"

#include "picture_file.h"
#include "screen_of_chip.h"

#include "files/file_names.h"

#include <QCoreApplication>

namespace kitsim {

namespace {

// Replaces the regular file (or the name not taken yet) with the picture; nothing when it was
// written, else why not.
std::optional<QString> ReplacePicture(const QString& path, const QImage& image)
{
    const kit::SaveResult saved = picture::WritePicture(image, path);
    return saved ? std::nullopt : std::optional(saved.reason);
}

}  // namespace

std::optional<QString> WriteFirstChipPicture(const QString& path, const ChipState& state, int scale,
                                             const picture::Background& background)
{
    const QImage image = ChipPictureImage(state, scale, background);
    const QByteArray name = kit::NameBytes(path);
    if (!WrittenInPlace(name))
        return ReplacePicture(path, image);
    const auto png = picture::PngBytes(image);
    if (!png)
        return picture::NoPngReason();
    return InPlaceProblem(WriteInPlaceOnce(name, *png));
}

ChipPictureWriter::ChipPictureWriter(QString pictureFile, int pictureScale, picture::Background pictureBackground)
    : fileName(std::move(pictureFile)), scale(pictureScale), background(std::move(pictureBackground)),
      report(QCoreApplication::translate("kitsim::Main", "the picture"), fileName),
      worker(&ChipPictureWriter::run, this)
{
}

ChipPictureWriter::~ChipPictureWriter()
{
    states.end();
    output.end();
    worker.join();
}

void ChipPictureWriter::show(const ChipState& state)
{
    states.put(state);
}

void ChipPictureWriter::run()
{
    BlockPipeSignalOnThisThread();
    const QByteArray name = kit::NameBytes(fileName);
    while (const auto state = states.next()) {
        const QImage image = ChipPictureImage(*state, scale, background);
        if (!WrittenInPlace(name)) {
            report.take(ReplacePicture(fileName, image));
            continue;
        }
        const auto png = picture::PngBytes(image);
        if (!png) {
            report.take(picture::NoPngReason());
            continue;
        }
        const int error = output.write(name, *png);
        report.take(InPlaceProblem(error));
        // Only a write that went on past the end waits in vain: nothing more goes out.
        if (error == WaitedInVain)
            return;
    }
}

}  // namespace kitsim

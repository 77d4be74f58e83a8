/*
 * Draws chip states as PNG pictures and puts them under a name, either once on the caller's thread
 * or repeatedly on a worker thread. For the repeated kind, show only hands a state over; run takes
 * the newest, draws it, and either replaces a file or writes into a FIFO or device. The outcome of
 * each attempt goes to the failure report.
 */
#include "kitsim/chip_picture_writer.h"

#include "kit/picture/picture_file.h"
#include "kitsim/screen_of_chip.h"

#include "kit/files/file_names.h"

#include <QCoreApplication>

namespace kitsim {

namespace {

// Replaces the regular file (or the name not taken yet) with the picture; nothing when it was
// written, else why not.
std::optional<QString> replacePicture(const QString& path, const QImage& image)
{
    const kit::SaveResult saved = kit::writePicture(image, path);
    return saved ? std::nullopt : std::optional(saved.reason);
}

}  // namespace

std::optional<QString> writeFirstChipPicture(const QString& path, const ChipState& state, int scale,
                                             const kit::Background& background)
{
    const QImage image = chipPictureImage(state, scale, background);
    const QByteArray name = kit::nameBytes(path);
    if (!writtenInPlace(name))
        return replacePicture(path, image);
    // Encoded completely before the output is opened, so a failed encoding sends the reader
    // nothing.
    const auto png = kit::pngBytes(image);
    if (!png)
        return kit::noPngReason();
    return inPlaceProblem(writeInPlaceOnce(name, *png));
}

// The worker is the last member declared, so its thread starts when everything run uses has been
// constructed.
ChipPictureWriter::ChipPictureWriter(QString pictureFile, int pictureScale, kit::Background pictureBackground)
    : fileName(std::move(pictureFile)), scale(pictureScale), background(std::move(pictureBackground)),
      report(QCoreApplication::translate("kitsim::Main", "the picture"), fileName),
      worker(&ChipPictureWriter::run, this)
{
}

ChipPictureWriter::~ChipPictureWriter()
{
    // Both ends come before the join: the first lets the loop run out of states, the second bounds
    // the wait for a stalled reader, which could otherwise hold up the join for good.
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
    blockPipeSignalOnThisThread();
    const QByteArray name = kit::nameBytes(fileName);
    while (const auto state = states.next()) {
        const QImage image = chipPictureImage(*state, scale, background);
        // Asked again for each picture, since what stands under the name may change between two of
        // them.
        if (!writtenInPlace(name)) {
            report.take(replacePicture(fileName, image));
            continue;
        }
        const auto png = kit::pngBytes(image);
        if (!png) {
            report.take(kit::noPngReason());
            continue;
        }
        const int error = output.write(name, *png);
        report.take(inPlaceProblem(error));
        // Only a write that went on past the end waits in vain: nothing more goes out.
        if (error == WaitedInVain)
            return;
    }
}

}  // namespace kitsim

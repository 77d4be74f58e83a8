/*
 * Makes the frame that lies under the overlay and reads the user's picture for it.
 * readBackgroundPicture checks the format, then the side lengths, then a JPEG's markers, and
 * decodes last; the caller's Background changes only once all of that has passed. videoFrame gives
 * each kind of background the standard's frame size in RGB32, which drawCell relies on when it
 * writes QRgb values into the lines.
 */
#include "kit/picture/video_background.h"

#include "kit/picture/chip_picture.h"
#include "kit/files/input_file.h"
#include "kit/picture/jpeg_structure.h"
#include "kit/picture/video_levels.h"

#include <QFile>
#include <QImageReader>

namespace kit {

namespace {

// Qt's own limit on the memory of a decoded picture, in MiB: every picture within the side limit
// fits, at the eight bytes a pixel of the deepest format Qt decodes into (16 bits a channel).
constexpr int decodedPictureMiB = int(qint64(MaximumBackgroundSide) * MaximumBackgroundSide * 8 / (1024 * 1024));

// Whether the JPEG file goes on to its end: one cut short is refused as a damaged PNG is.
bool jpegIsWhole(QFile& file)
{
    const qint64 size = file.size();
    // Mapping does not move the file position, which the image reader on the same file depends on.
    // A file that cannot be mapped counts as not whole.
    uchar* bytes = file.map(0, size);
    if (!bytes)
        return false;
    const bool whole = jpegReachesItsEnd(bytes, size);
    file.unmap(bytes);
    return whole;
}

QImage colourBars(QSize size)
{
    static const QRgb bars[] = {0xFFBFBFBF, 0xFFBFBF00, 0xFF00BFBF, 0xFF00BF00,
                                0xFFBF00BF, 0xFFBF0000, 0xFF0000BF, 0xFF000000};
    constexpr int count = sizeof bars / sizeof bars[0];
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        // A width of 360 gives eight bars of 45 pixels: x = 44 gives 352 / 360 = 0, x = 45 gives 1
        // and x = 359 gives 7.
        for (int x = 0; x < size.width(); ++x)
            pixels[x] = bars[x * count / size.width()];
    }
    return image;
}

}  // namespace

QImage videoFrame(const Background& background, kit::VideoStandard standard)
{
    const QSize size = pictureSize(standard);
    switch (background.kind) {
    case Background::Kind::ColourBars:
        return colourBars(size);
    case Background::Kind::Picture:
        return background.picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    case Background::Kind::Flat:
        break;
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(VideoBackground);
    return image;
}

kit::FileResult readBackgroundPicture(Background& background, const QString& fileName)
{
    const auto failure = [&fileName](kit::FileFault fault) {
        return kit::FileFailure{fault, kit::FileKind::BackgroundPicture, fileName};
    };
    // Declared before the reader, which keeps a pointer to it and so has to be destroyed first.
    QFile file;
    if (kit::FileResult opened = kit::openKitFile(file, fileName, kit::FileKind::BackgroundPicture); !opened)
        return opened;
    QImageReader reader(&file);
    // The format is empty when Qt has no handler for the file, so that case fails here too.
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg")
        return failure(kit::FileFault::Format);
    // A size the reader cannot tell is -1 by -1, which passes the limits and leaves the verdict to
    // read().
    const QSize size = reader.size();
    if (size.width() > MaximumBackgroundSide || size.height() > MaximumBackgroundSide) {
        kit::FileFailure tooLarge = failure(kit::FileFault::TooLarge);
        tooLarge.limit = MaximumBackgroundSide;
        return tooLarge;
    }
    if (format == "jpeg" && !jpegIsWhole(file))
        return failure(kit::FileFault::CutShort);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // 8192 * 8192 * 8 bytes is 512 MiB. The limit is static in Qt, so it holds for the program's
    // other image readers too.
    reader.setAllocationLimit(decodedPictureMiB);
#endif
    const QImage picture = reader.read();
    if (picture.isNull()) {
        kit::FileFailure undecodable = failure(kit::FileFault::Undecodable);
        undecodable.reason = reader.errorString();
        return undecodable;
    }
    background = {Background::Kind::Picture, picture};
    return {};
}

kit::FileResult backgroundOfArgument(Background& background, const QString& argument)
{
    // A picture file that is itself named bars can be given as ./bars.
    if (argument != QLatin1String("bars"))
        return readBackgroundPicture(background, argument);
    background = {Background::Kind::ColourBars, {}};
    return {};
}

}  // namespace kit

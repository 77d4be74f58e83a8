/*
 * Supplies the video that lies under the overlay, and reads the user's picture for it. A file must
 * pass the checks of type, side length and, for JPEG, completeness before it is decoded; each
 * refusal sets a reason for the caller to show. The picture is kept at its own size and scaled
 * when a frame is asked for, so one background serves both standards.
 */
#include "video_background.h"

#include "chip_picture.h"
#include "files/input_file.h"
#include "jpeg_structure.h"
#include "video_levels.h"

#include <QFile>
#include <QImageReader>

namespace picture {

namespace {

// Qt's own limit on the memory of a decoded picture, in MiB: every picture within the side limit
// fits, at the eight bytes a pixel of the deepest format Qt decodes into (16 bits a channel).
constexpr int decodedPictureMiB = int(qint64(MaximumBackgroundSide) * MaximumBackgroundSide * 8 / (1024 * 1024));

// Whether the JPEG file goes on to its end: one cut short is refused as a damaged PNG is.
bool JpegIsWhole(QFile& file)
{
    // Mapping leaves the file's read position alone, so the QImageReader on the same file can
    // still decode it afterwards.
    const qint64 size = file.size();
    uchar* bytes = file.map(0, size);
    if (!bytes)
        return false;
    const bool whole = JpegReachesItsEnd(bytes, size);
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
        // Multiplying before dividing spreads the bars evenly: at a width of 360, x = 44 gives 352
        // / 360 = bar 0 and x = 45 gives bar 1.
        for (int x = 0; x < size.width(); ++x)
            pixels[x] = bars[x * count / size.width()];
    }
    return image;
}

}  // namespace

QImage VideoFrame(const Background& background, kit::VideoStandard standard)
{
    const QSize size = PictureSize(standard);
    switch (background.kind) {
    case Background::Kind::ColourBars:
        return colourBars(size);
    case Background::Kind::Picture:
        // The proportions are given up so that the picture covers the whole frame; the conversion
        // gives the same pixel format as the other backgrounds.
        return background.picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    case Background::Kind::Flat:
        break;
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(VideoBackground);
    return image;
}

std::optional<Background> ReadBackgroundPicture(const QString& fileName, QString& reason)
{
    QFile file;
    if (!kit::OpenRegularFile(file, fileName, reason))
        return std::nullopt;
    QImageReader reader(&file);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg") {
        reason = QStringLiteral("not a PNG or JPEG picture");
        return std::nullopt;
    }
    const QSize size = reader.size();
    if (size.width() > MaximumBackgroundSide || size.height() > MaximumBackgroundSide) {
        reason = QStringLiteral("the picture is larger than %1 x %1 pixels").arg(MaximumBackgroundSide);
        return std::nullopt;
    }
    if (format == "jpeg" && !JpegIsWhole(file)) {
        reason = QStringLiteral("the picture cannot be read: the JPEG data is cut short or damaged");
        return std::nullopt;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Must be set before read(). The limit comes to 8192 x 8192 x 8 bytes, or 512 MiB.
    reader.setAllocationLimit(decodedPictureMiB);
#endif
    Background background{Background::Kind::Picture, reader.read()};
    if (background.picture.isNull()) {
        reason = QStringLiteral("the picture cannot be read: %1").arg(reader.errorString());
        return std::nullopt;
    }
    return background;
}

std::optional<Background> BackgroundOfArgument(const QString& argument, QString& reason)
{
    // The bare word is matched first, so a picture file called "bars" has to be given with a path,
    // such as "./bars".
    if (argument == QLatin1String("bars"))
        return Background{Background::Kind::ColourBars, {}};
    return ReadBackgroundPicture(argument, reason);
}

}  // namespace picture

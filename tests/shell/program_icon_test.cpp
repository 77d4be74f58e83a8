// The program's icon of PNG files: its sizes known before any file is read, each picture the
// nearest file not smaller than asked for, scaled down to the size asked for.
#include "kit/shell/program_icon.h"

#include "tests/support/qt_printers.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

namespace kit {
namespace {

// Builds icons from lists of sizes and PNG files and compares the pictures they give with the
// files themselves, both as pixmaps and painted on an image with two device pixels per unit.
QString iconFile(int size)
{
    return QString(KRT2910_ICONS_DIR "/krt2910-%1.png").arg(size);
}

TEST(ShellProgramIcon, PicturesComeFromTheNearestFileNotSmaller)
{
    const QIcon icon = iconOfFiles({{32, iconFile(32)}, {16, iconFile(16)}});
    EXPECT_EQ(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32)}));
    // Asking for 24 takes the 32 file and shrinks it to 24; asking for 64 gives 32, since the
    // picture is not enlarged.
    const struct {
        int asked;
        int shown;
        int file;
    } cases[] = {{16, 16, 16}, {32, 32, 32}, {12, 12, 16}, {24, 24, 32}, {64, 32, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(icon.actualSize(QSize(c.asked, c.asked)), QSize(c.shown, c.shown));
        const QImage shown = icon.pixmap(QSize(c.asked, c.asked)).toImage();
        ASSERT_EQ(shown.size(), QSize(c.shown, c.shown));
        const QImage file(iconFile(c.file));
        // Pixels are compared only where no scaling took place; for 12 and 24 the size alone is
        // checked.
        if (c.shown == c.file) {
            EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
    }
}

TEST(ShellProgramIcon, PaintsWithTheFileOfTheDevicePixels)
{
    const QIcon icon = iconOfFiles({{16, iconFile(16)}, {32, iconFile(32)}});
    QImage scaled(32, 32, QImage::Format_ARGB32_Premultiplied);
    // At ratio 2 the 16 by 16 rectangle covers 32 by 32 device pixels, so the larger file must
    // appear unscaled.
    scaled.setDevicePixelRatio(2);
    scaled.fill(Qt::transparent);
    QPainter painter(&scaled);
    icon.paint(&painter, QRect(0, 0, 16, 16));
    painter.end();
    QImage expected = QImage(iconFile(32)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    expected.setDevicePixelRatio(2);
    EXPECT_EQ(scaled, expected);
}

TEST(ShellProgramIcon, AMissingFileGivesAnEmptyPicture)
{
    // The icon can be built without the file being there; asking it for a picture yields a null
    // pixmap, as does an icon of no files.
    const QIcon icon = iconOfFiles({{16, QString(KRT2910_ICONS_DIR "/missing.png")}});
    EXPECT_TRUE(icon.pixmap(QSize(16, 16)).isNull());
    EXPECT_TRUE(iconOfFiles({}).pixmap(QSize(16, 16)).isNull());
}

}  // namespace
}  // namespace kit

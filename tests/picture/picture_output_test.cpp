/*
 * Takes a rendered pattern through the last two steps to a picture on disk: whole-number scaling
 * and writing as PNG. Pixels are compared exactly, so smoothing or a lossy step would show.
 */
#include "kit/picture/chip_picture.h"
#include "kit/picture/picture_file.h"
#include "kit/picture/picture_scale.h"
#include "tests/picture/test_screens.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage patternPicture()
{
    return kit::renderPicture(kit::test::patternScreen(), kit::BlinkPhase::Shown);
}

TEST(PictureScale, EveryPixelBecomesASharpSquare)
{
    const QImage source = patternPicture();
    for (int scale : {1, 2, 3, kit::MaximumScale}) {
        const QImage scaled = kit::ScaledPicture(source, scale);
        ASSERT_EQ(scaled.size(), source.size() * scale) << scale;
        // Whole division sends a square of target pixels to one source pixel: at scale 3, columns
        // 3, 4 and 5 come from column 1.
        for (int y = 0; y < scaled.height(); ++y)
            for (int x = 0; x < scaled.width(); ++x)
                ASSERT_EQ(scaled.pixel(x, y), source.pixel(x / scale, y / scale)) << scale << " at " << x << ", " << y;
    }
}

TEST(PictureScale, CommandLineScales)
{
    struct Case {
        const char* text;
        std::optional<int> scale;
    };
    // Whole decimal numbers from 1 to 8 count; 0x2 is refused here although parseInteger takes
    // hexadecimal.
    const Case cases[] = {{"1", 1},
                          {"4", 4},
                          {"8", 8},
                          {"0", std::nullopt},
                          {"9", std::nullopt},
                          {"-2", std::nullopt},
                          {"2.5", std::nullopt},
                          {"", std::nullopt},
                          {"x2", std::nullopt},
                          {"0x2", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(kit::parseScale(c.text), c.scale) << c.text;
}

TEST(PictureFile, WrittenPngHoldsThePictureExactly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("screen.png");
    // An older file in the way has to be replaced, not refused or added to.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older file, longer than nothing");
    old.close();

    const QImage picture = kit::ScaledPicture(patternPicture(), 2);
    ASSERT_TRUE(kit::writePicture(picture, path));
    QImage read(path, "PNG");
    ASSERT_FALSE(read.isNull());
    // PNG may come back in another pixel format, and QImages of different formats compare unequal,
    // hence the conversion.
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
}

TEST(PictureFile, UnwritablePlaceFailsAndLeavesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(kit::writePicture(patternPicture(), dir.filePath("missing/screen.png")));
    EXPECT_FALSE(kit::writePicture(patternPicture(), dir.path()));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
}

}  // namespace

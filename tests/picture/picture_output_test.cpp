/*
 * Checks what happens to a rendered picture on its way out: enlarging it by a whole factor,
 * reading that factor from text, and writing the result as a PNG. A patterned screen serves as the
 * source, so misplaced pixels are noticed.
 */
#include "chip_picture.h"
#include "picture_file.h"
#include "picture_scale.h"
#include "test_screens.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QImage PatternPicture()
{
    return picture::RenderPicture(picture_test::PatternScreen(), picture::BlinkPhase::Shown);
}

TEST(PictureScale, EveryPixelBecomesASharpSquare)
{
    const QImage source = PatternPicture();
    for (int scale : {1, 2, 3, picture::MaximumScale}) {
        const QImage scaled = picture::ScaledPicture(source, scale);
        ASSERT_EQ(scaled.size(), source.size() * scale) << scale;
        // Integer division maps each square back to its source pixel: at scale 3, columns 3 to 5
        // all come from column 1. Blending between neighbours would fail.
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
    // Accepts plain decimal whole numbers from 1 to 8; the hexadecimal form is refused although
    // its value would be in range.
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
        EXPECT_EQ(picture::ParseScale(c.text), c.scale) << c.text;
}

TEST(PictureFile, WrittenPngHoldsThePictureExactly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("screen.png");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Writing must replace a file that already exists, with none of its old content left.
    old.write("an older file, longer than nothing");
    old.close();

    const QImage picture = picture::ScaledPicture(PatternPicture(), 2);
    ASSERT_TRUE(picture::WritePicture(picture, path));
    QImage read(path, "PNG");
    ASSERT_FALSE(read.isNull());
    // Images of different formats never compare equal, and the PNG reader chooses its own format.
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), picture);
}

TEST(PictureFile, UnwritablePlaceFailsAndLeavesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(picture::WritePicture(PatternPicture(), dir.filePath("missing/screen.png")));
    // Here the target is itself a folder.
    EXPECT_FALSE(picture::WritePicture(PatternPicture(), dir.path()));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
}

}  // namespace

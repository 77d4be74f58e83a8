// The overlay over colour bars or a picture of the user's: transparent pixels show the video, the
// gray background replaces it, the offsets move the overlay and not the video.
#include "kit/picture/chip_picture.h"
#include "kit/picture/register_fields.h"
#include "tests/picture/test_screens.h"
#include "kit/picture/video_background.h"
#include "kit/picture/video_levels.h"
#include "kit/messages/file_reasons.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

using kit::Background;
using kit::BlinkPhase;
using kit::PixelCode;
using kit::renderPicture;
using kit::test::blankScreen;
using kit::test::cellPixel;
using kit::test::setGlyphPixel;

// The second member, the picture, stays null because the bars are drawn without one.
const Background bars{Background::Kind::ColourBars, {}};

// A picture whose left half is red and right half green, at a size of its own.
QImage halvesPicture(QSize size)
{
    // At 64 pixels wide, columns 0 to 31 are red and 32 to 63 green. Two plain areas survive
    // scaling and JPEG compression well enough to be recognised.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, x < size.width() / 2 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
    return image;
}

// The PNG chunk check of the bytes.
std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        // The term in brackets becomes all ones when the lowest bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // Success means that every byte was accepted. The QFile closes itself on return, so the file
    // is complete on disk when the caller reads it.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray encoded(const QImage& image, const char* format)
{
    // Encoding into memory lets a test cut or change the bytes before they reach a file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

TEST(PictureBackground, ColourBarsFillTheActiveAreaOfEachStandard)
{
    for (const auto standard : {kit::VideoStandard::NTSC, kit::VideoStandard::PAL}) {
        const QImage frame = kit::videoFrame(bars, standard);
        ASSERT_EQ(frame.size(), kit::pictureSize(standard));
        const QRgb expected[] = {0xFFBFBFBF, 0xFFBFBF00, 0xFF00BFBF, 0xFF00BF00,
                                 0xFFBF00BF, 0xFFBF0000, 0xFF0000BF, 0xFF000000};
        // A bar is 360 / 8 = 45 pixels wide, so bar 1 covers columns 45 to 89. Its first column is
        // checked in the top row and its last in the bottom row, which catches a border off by one
        // and bars that stop short.
        for (int bar = 0; bar < 8; ++bar) {
            EXPECT_EQ(frame.pixel(bar * 45, 0), expected[bar]) << bar;
            EXPECT_EQ(frame.pixel(bar * 45 + 44, frame.height() - 1), expected[bar]) << bar;
        }
    }
}

TEST(PictureBackground, OverlayIsDrawnOverTheVideoAsTheChipDrawsIt)
{
    // Row 2, column 3. With 12 by 18 pixels to a cell, its top left pixel is (36, 36).
    const int cell = 2 * 30 + 3;
    kit::ChipScreen screen = blankScreen();
    setGlyphPixel(screen, 0x41, 0, 0, PixelCode::White);
    setGlyphPixel(screen, 0x41, 1, 0, PixelCode::Black);
    screen.cells[cell].code = 0x41;
    const QImage frame = kit::videoFrame(bars, kit::VideoStandard::PAL);

    // Transparent pixels show the bars; white and black keep their levels.
    QImage image = renderPicture(screen, BlinkPhase::Shown, bars);
    const QPoint white = cellPixel(cell, 0, 0);
    const QPoint black = cellPixel(cell, 1, 0);
    const QPoint clear = cellPixel(cell, 5, 5);
    // The white level of 213 can be told from the bar behind it, which has 191. Both checked glyph
    // pixels lie within the first bar.
    EXPECT_EQ(image.pixel(white), qRgb(213, 213, 213));
    EXPECT_EQ(image.pixel(black), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(clear), frame.pixel(clear));
    EXPECT_EQ(image.pixel(300, 200), frame.pixel(300, 200));

    // The gray background mode replaces the video in marked cells by its level.
    screen.registers.videoMode1 = 0xF0;
    // Marks this one cell, so the neighbour checked below must still show the video although the
    // mode applies to the whole screen.
    screen.cells[cell].attributes.background = 1;
    image = renderPicture(screen, BlinkPhase::Shown, bars);
    EXPECT_EQ(image.pixel(clear), qRgb(104, 104, 104));
    EXPECT_EQ(image.pixel(cellPixel(cell + 1, 5, 5)), frame.pixel(cellPixel(cell + 1, 5, 5)));

    // The offsets move the overlay against the video, which stays.
    screen.registers.horizontalOffset = static_cast<std::uint8_t>(screen.registers.horizontalOffset + 7);
    image = renderPicture(screen, BlinkPhase::Shown, bars);
    // The white pixel moves from column 36 to 43, still within the first bar. Its old place now
    // belongs to the cell on the left, whose glyph is transparent there.
    EXPECT_EQ(image.pixel(white + QPoint(7, 0)), qRgb(213, 213, 213));
    EXPECT_EQ(image.pixel(white), frame.pixel(white)) << "the video where the overlay was";

    // Without the OSD only the video.
    screen.registers.videoMode0 = static_cast<std::uint8_t>(screen.registers.videoMode0 & ~0x08);
    // With the enable bit 0x08 cleared the glyphs, the gray cell and the offset must all lose
    // their effect, so the whole picture is compared.
    EXPECT_EQ(renderPicture(screen, BlinkPhase::Shown, bars), frame);
}

TEST(PictureBackground, PicturesOfEitherFormatAreScaledToTheActiveArea)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QImage source = halvesPicture(QSize(64, 40));
    for (const char* format : {"png", "jpeg"}) {
        SCOPED_TRACE(format);
        const QString path = folder.filePath(QString("video.") + format);
        ASSERT_TRUE(writeFile(path, encoded(source, format)));
        kit::Background background;
        const kit::FileResult read = kit::backgroundOfArgument(background, path);
        ASSERT_TRUE(read) << kit::fileFailureReason(read.failure()).toStdString();
        for (const auto standard : {kit::VideoStandard::NTSC, kit::VideoStandard::PAL}) {
            const QImage frame = kit::videoFrame(background, standard);
            ASSERT_EQ(frame.size(), kit::pictureSize(standard));
            // Sampled 5 pixels in from opposite corners, so the picture must reach both ends of
            // the area although 64 by 40 has other proportions. The limits are loose because JPEG
            // does not keep colours exactly.
            EXPECT_GT(qRed(frame.pixel(5, 5)), 200);
            EXPECT_LT(qGreen(frame.pixel(5, 5)), 60);
            EXPECT_GT(qGreen(frame.pixel(frame.width() - 5, frame.height() - 5)), 200);
            EXPECT_LT(qRed(frame.pixel(frame.width() - 5, frame.height() - 5)), 60);
        }
    }
}

TEST(PictureBackground, WhatIsNotAPictureIsRefusedWithTheReason)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString text = folder.filePath("notes.png");
    ASSERT_TRUE(writeFile(text, "just some words\n"));
    const QString gif = folder.filePath("moving.gif");
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    ASSERT_TRUE(writeFile(gif, QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00;", 14)));
    QByteArray huge = encoded(halvesPicture(QSize(2, 2)), "png");
    // The width in the header says 9000 pixels: refused before anything is decoded.
    huge[16] = 0;
    huge[17] = 0;
    // A PNG stores its width in bytes 16 to 19, highest byte first: 0x23 * 256 + 0x28 = 9000.
    huge[18] = 0x23;
    huge[19] = 0x28;
    // The check covers the chunk's type and its 13 bytes of data, 17 bytes from offset 12, and is
    // stored right after them at 29. Left as it was, it would no longer fit the changed width, and
    // the file could be refused as damaged instead of as too large.
    const std::uint32_t crc = crc32(huge.mid(12, 17));
    for (int i = 0; i < 4; ++i)
        huge[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
    const QString large = folder.filePath("large.png");
    ASSERT_TRUE(writeFile(large, huge));
    // libjpeg would draw grey where the data ends, and only warn.
    const QByteArray jpeg = encoded(halvesPicture(QSize(320, 200)), "jpeg");
    const QString third = folder.filePath("third.jpg");
    ASSERT_TRUE(writeFile(third, jpeg.left(jpeg.size() / 3)));
    const QString noEnd = folder.filePath("no end.jpg");
    // A JPEG closes with a marker of two bytes. Without it the file counts as cut short even
    // though the picture data is there.
    ASSERT_TRUE(writeFile(noEnd, jpeg.left(jpeg.size() - 2)));
    const auto failure = [](kit::FileFault fault, const QString& file) {
        return kit::FileFailure{fault, kit::FileKind::BackgroundPicture, file};
    };
    // This failure also carries the limit, so that the reason given to the user can state it.
    kit::FileFailure tooLarge = failure(kit::FileFault::TooLarge, large);
    tooLarge.limit = kit::MaximumBackgroundSide;
    // The contents decide, not the name: notes.png holds plain words and is a format fault. A
    // folder and a missing file are told apart from files with bad contents.
    const kit::FileFailure cases[] = {
        failure(kit::FileFault::Format, text),
        failure(kit::FileFault::Format, gif),
        tooLarge,
        failure(kit::FileFault::CutShort, third),
        failure(kit::FileFault::CutShort, noEnd),
        failure(kit::FileFault::NotRegular, folder.path()),
        kit::unopenedFile(kit::FileKind::BackgroundPicture, folder.filePath("missing.png"), ui::FileOpening::Failed,
                          ENOENT),
    };
    for (const auto& expected : cases) {
        kit::Background background;
        // The expected failure's file name is also the file to read, so a row cannot compare the
        // wrong file.
        const kit::FileResult read = kit::readBackgroundPicture(background, expected.fileName);
        ASSERT_FALSE(read) << expected.fileName.toStdString();
        EXPECT_EQ(read.failure(), expected) << kit::fileFailureReason(read.failure()).toStdString();
    }
}

// The limit stated is the one applied: a picture of the largest size in colour is read whole,
// although it takes more memory than Qt lets a picture take unless asked; a JPEG with more after
// its end is read too.
TEST(PictureBackground, PicturesWithinTheStatedLimitAreRead)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const int side = kit::MaximumBackgroundSide;
    const QString largest = folder.filePath("largest.png");
    {
        // The braces release this large image before the same picture is read back, so the two are
        // not in memory together.
        QImage image(side, side, QImage::Format_RGB888);
        image.fill(qRgb(10, 200, 30));
        image.setPixel(side - 1, side - 1, qRgb(250, 0, 0));
        ASSERT_TRUE(writeFile(largest, encoded(image, "png")));
    }
    // The counterpart of the JPEG without its end marker: the marker is present but is not the
    // last thing in the file, so a check of the final two bytes alone would wrongly refuse it.
    const QString trailed = folder.filePath("trailed.jpg");
    ASSERT_TRUE(writeFile(trailed, encoded(halvesPicture(QSize(64, 40)), "jpeg") + "more after the end"));
    const struct {
        QString file;
        QSize size;
    } cases[] = {{largest, QSize(side, side)}, {trailed, QSize(64, 40)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        kit::Background background;
        const kit::FileResult read = kit::readBackgroundPicture(background, c.file);
        ASSERT_TRUE(read) << kit::fileFailureReason(read.failure()).toStdString();
        // The size must be the file's own, which shows that reading does not shrink the picture;
        // fitting it to the active area is left to videoFrame.
        EXPECT_EQ(background.picture.size(), c.size);
    }
}

}  // namespace

/*
 * Checks the picture form of a font both ways: drawing a font as a sheet, and reading a sheet back
 * from an image or a file. The in-memory tests pin the layout, the scales and the colour limits;
 * the file tests then save pictures in a temporary folder, read them with readFontSheetFile and
 * compare the font, or the whole failure value, with one built by hand. Both halves rest on one
 * layout, 16 glyphs across and 16 down, each 12 by 18 pixels, multiplied by the scale.
 */
#include "kit/font/font_sheet.h"
#include "tests/font/kcm_text.h"
#include "kit/messages/file_reasons.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

namespace kit::test {
namespace {

// Builds the failure a reader is expected to return, so that a test can compare fault, file kind
// and name in one step.
FileFailure sheetFailure(FileFault fault, const QString& file)
{
    return {fault, FileKind::FontSheet, file};
}

// A wrong size is reported with the size found, so the expected value must carry it too or the
// comparison fails.
FileFailure wrongSizeOf(const QString& file, QSize size)
{
    FileFailure failure = sheetFailure(FileFault::WrongSize, file);
    failure.size = size;
    return failure;
}

// The sheet position of glyph pixel (column, row) of a glyph, at a scale.
QPoint sheetPoint(int glyph, int column, int row, int scale)
{
    // The low four bits of the glyph give its column and the rest its row. Glyph 0x41 is in column
    // 1, row 4, so at scale 3 its first pixel is at (12 * 3, 72 * 3) = (36, 216).
    return QPoint((glyph % 16 * 12 + column) * scale, (glyph / 16 * 18 + row) * scale);
}

// Paints the enlarged square of a glyph pixel.
void paintPixel(QImage& sheet, int glyph, int column, int row, int scale, QRgb colour)
{
    const QPoint corner = sheetPoint(glyph, column, row, scale);
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
            sheet.setPixel(corner.x() + dx, corner.y() + dy, colour);
}

// Gives each test its own folder, which goes away with the fixture.
class FontSheetFile : public ::testing::Test {
protected:
    // Returns the full path for passing straight to the reader. A second save under the same name
    // replaces the first, so pictures that must exist together need different names.
    QString save(const QImage& picture, const char* format = "PNG", const QString& name = "sheet.png") const
    {
        const QString file = dir.filePath(name);
        EXPECT_TRUE(picture.save(file, format));
        return file;
    }

    QTemporaryDir dir;
};

TEST(FontSheet, EveryScaleHoldsTheFontExactly)
{
    const CharacterPixelImage font = patternImage(1);
    for (int scale = 1; scale <= MaximumSheetScale; ++scale) {
        SCOPED_TRACE(scale);
        const QImage sheet = FontSheet(font, scale);
        // 16 glyphs of 12 pixels make 192 across, and 16 of 18 make 288 down.
        ASSERT_EQ(sheet.size(), QSize(192 * scale, 288 * scale));
        EXPECT_EQ(fontSheetScale(sheet.size()), scale);
        EXPECT_EQ(fontOfSheet(sheet), font);
    }
}

TEST(FontSheet, PixelsAreTransparentWhiteOrBlackInTheirCells)
{
    CharacterPixelImage font = filledImage(PixelCode::Transparent);
    font[fontPixelIndex(0x41, 0, 0)] = PixelCode::White;
    // Column 11, row 17 is the last pixel of the cell, so an enlarged square that is too big would
    // spill into a neighbouring glyph.
    font[fontPixelIndex(0x41, 11, 17)] = PixelCode::Black;
    const QImage sheet = FontSheet(font, 3);
    const QPoint white = sheetPoint(0x41, 0, 0, 3), black = sheetPoint(0x41, 11, 17, 3);
    EXPECT_EQ(white, QPoint(36, 216));
    // Walks a diagonal of each 3 by 3 square, touching each of its rows and columns once.
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(sheet.pixel(white + QPoint(d, 2 - d)), qRgba(255, 255, 255, 255));
        EXPECT_EQ(sheet.pixel(black + QPoint(2 - d, d)), qRgba(0, 0, 0, 255));
    }
    // Three to the right of the white corner is the glyph's next pixel; three right and down from
    // the black corner is already glyph 0x52. Both must be untouched.
    EXPECT_EQ(sheet.pixel(white + QPoint(3, 0)), qRgba(0, 0, 0, 0));
    EXPECT_EQ(sheet.pixel(black + QPoint(3, 3)), qRgba(0, 0, 0, 0));
}

TEST(FontSheet, ColoursReadByAlphaThenLuminance)
{
    struct Case {
        QRgb colour;
        PixelCode code;
    };
    // Alpha is judged first: below 128 a pixel is transparent whatever its colour. Otherwise gray
    // above 170 is white, gray below 85 is black, and the values between are transparent. The last
    // three rows fix how colours are weighted: pure red must land in the middle band, as it does
    // with the weights of qGray, which give 87.
    const Case cases[] = {
        {qRgba(255, 255, 255, 127), PixelCode::Transparent},
        {qRgba(255, 255, 255, 128), PixelCode::White},
        {qRgba(0, 0, 0, 0), PixelCode::Transparent},
        {qRgba(0, 0, 0, 128), PixelCode::Black},
        {qRgb(171, 171, 171), PixelCode::White},
        {qRgb(170, 170, 170), PixelCode::Transparent},
        {qRgb(128, 128, 128), PixelCode::Transparent},
        {qRgb(85, 85, 85), PixelCode::Transparent},
        {qRgb(84, 84, 84), PixelCode::Black},
        {qRgb(255, 255, 0), PixelCode::White},
        {qRgb(0, 0, 255), PixelCode::Black},
        {qRgb(255, 0, 0), PixelCode::Transparent},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheetPixelCode(c.colour), c.code) << std::hex << c.colour;
}

TEST(FontSheet, OtherSizesHaveNoScale)
{
    // One pixel short; twice as wide but not twice as high; nine times, above the largest scale;
    // and an empty picture, which must not pass as scale zero.
    for (const QSize size : {QSize(191, 288), QSize(384, 288), QSize(192 * 9, 288 * 9), QSize(0, 0)}) {
        EXPECT_FALSE(fontSheetScale(size)) << size.width() << "x" << size.height();
        EXPECT_FALSE(fontOfSheet(QImage(size, QImage::Format_ARGB32)));
    }
}

TEST_F(FontSheetFile, ReadsASheetDrawnPixelByPixel)
{
    // Opaque, no alpha channel, enlarged twice, on mid gray; near-white and near-black count.
    QImage sheet(384, 576, QImage::Format_RGB32);
    // 128 lies in the middle band, so an opaque background reads as transparent.
    sheet.fill(qRgb(128, 128, 128));
    paintPixel(sheet, 0x41, 0, 0, 2, qRgb(255, 255, 255));
    paintPixel(sheet, 0x41, 1, 0, 2, qRgb(200, 210, 190));
    paintPixel(sheet, 0x41, 11, 17, 2, qRgb(0, 0, 0));
    paintPixel(sheet, 0xFF, 5, 9, 2, qRgb(60, 50, 70));
    // 150 is brighter than the background but not above 170, so glyph 0 stays transparent and is
    // absent from the expected font.
    paintPixel(sheet, 0x00, 3, 3, 2, qRgb(150, 150, 150));
    CharacterPixelImage font;
    const FileResult read = readFontSheetFile(font, save(sheet));
    ASSERT_TRUE(read) << fileFailureReason(read.failure()).toStdString();
    CharacterPixelImage expected = filledImage(PixelCode::Transparent);
    expected[fontPixelIndex(0x41, 0, 0)] = PixelCode::White;
    expected[fontPixelIndex(0x41, 1, 0)] = PixelCode::White;
    expected[fontPixelIndex(0x41, 11, 17)] = PixelCode::Black;
    expected[fontPixelIndex(0xFF, 5, 9)] = PixelCode::Black;
    EXPECT_EQ(font, expected);
}

TEST_F(FontSheetFile, ReadsTransparencyFromAlpha)
{
    QImage sheet(192, 288, QImage::Format_ARGB32);
    // The background is opaque white here, so pixels that are not painted must read as white
    // rather than transparent.
    sheet.fill(qRgba(255, 255, 255, 255));
    // White with alpha 100 is under the limit of 128 and reads as transparent; the black with
    // alpha 200 below is over it and counts as black.
    paintPixel(sheet, 0x20, 4, 4, 1, qRgba(255, 255, 255, 100));
    paintPixel(sheet, 0x20, 5, 4, 1, qRgba(0, 0, 0, 0));
    paintPixel(sheet, 0x20, 6, 4, 1, qRgba(0, 0, 0, 200));
    CharacterPixelImage font;
    const FileResult read = readFontSheetFile(font, save(sheet));
    ASSERT_TRUE(read) << fileFailureReason(read.failure()).toStdString();
    CharacterPixelImage expected = filledImage(PixelCode::White);
    expected[fontPixelIndex(0x20, 4, 4)] = PixelCode::Transparent;
    expected[fontPixelIndex(0x20, 5, 4)] = PixelCode::Transparent;
    expected[fontPixelIndex(0x20, 6, 4)] = PixelCode::Black;
    EXPECT_EQ(font, expected);
}

TEST_F(FontSheetFile, WrittenSheetsReadBackAtEveryScale)
{
    const CharacterPixelImage font = patternImage(2);
    // The smallest scale, one between, and 8, the scale just below the refused nine.
    for (int scale : {1, 4, 8}) {
        const QString file = dir.filePath(QString("sheet%1.png").arg(scale));
        writeBytes(file, fontSheetPng(font, scale));
        CharacterPixelImage read;
        const FileResult result = readFontSheetFile(read, file);
        ASSERT_TRUE(result) << scale << fileFailureReason(result.failure()).toStdString();
        EXPECT_EQ(read, font) << scale;
    }
}

TEST_F(FontSheetFile, RefusesWhatIsNoSheetWithTheReason)
{
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    // Opening a FIFO for reading normally waits for a writer, and none comes here. The reader has
    // to find out that it is not a regular file without such a wait, or the test hangs.
    const QString fifo = dir.filePath("fifo.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    writeBytes(dir.filePath("font.kcm"), kcmLinesOf(patternImage()).join("\r\n"));
    // The first three are real PNG files whose size fits no scale; 384 by 288 is scale 2 across
    // but 1 down. The BMP has a valid size, so only its format can refuse it.
    const FileFailure cases[] = {
        wrongSizeOf(save(QImage(200, 300, QImage::Format_RGB32)), {200, 300}),
        wrongSizeOf(save(QImage(192 * 9, 288 * 9, QImage::Format_RGB32), "PNG", "nine.png"), {1728, 2592}),
        wrongSizeOf(save(QImage(384, 288, QImage::Format_RGB32), "PNG", "wide.png"), {384, 288}),
        sheetFailure(FileFault::Format, save(QImage(192, 288, QImage::Format_RGB32), "BMP", "sheet.bmp")),
        sheetFailure(FileFault::Format, dir.filePath("font.kcm")),
        unopenedFile(FileKind::FontSheet, dir.filePath("missing.png"), ui::FileOpening::Failed, ENOENT),
        sheetFailure(FileFault::NotRegular, folder),
        sheetFailure(FileFault::NotRegular, fifo),
    };
    for (const auto& expected : cases) {
        CharacterPixelImage font;
        const FileResult read = readFontSheetFile(font, expected.fileName);
        ASSERT_FALSE(read) << expected.fileName.toStdString();
        // Compares the whole failure, so the name and, where it applies, the size must match as
        // well as the fault.
        EXPECT_EQ(read.failure(), expected) << fileFailureReason(read.failure()).toStdString();
    }
}

TEST_F(FontSheetFile, ReadsASheetWhoseNoteFailsItsCheckSum)
{
    // libpng skips an ancillary chunk with a wrong check sum, and so does the check before it.
    const QByteArray png = fontSheetPng(patternImage(4), 1);
    // Four bytes of length, four of type, three of data and four of check sum make 15. The count
    // is passed because the literal contains NUL bytes, at which a plain conversion would stop.
    const QByteArray note = QByteArray("\0\0\0\x03tEXta\0b\0\0\0\0", 15);
    const QString file = dir.filePath("noted.png");
    // The PNG signature takes 8 bytes and the IHDR chunk 25, so byte 33 is the first place where
    // another chunk may stand.
    writeBytes(file, png.left(33) + note + png.mid(33));
    CharacterPixelImage font;
    const FileResult read = readFontSheetFile(font, file);
    ASSERT_TRUE(read) << fileFailureReason(read.failure()).toStdString();
    EXPECT_EQ(font, patternImage(4));
}

TEST_F(FontSheetFile, RefusesACutPicture)
{
    const QByteArray png = fontSheetPng(patternImage(), 2);
    const QString file = dir.filePath("cut.png");
    writeBytes(file, png.left(png.size() / 2));
    CharacterPixelImage font;
    const FileResult read = readFontSheetFile(font, file);
    ASSERT_FALSE(read);
    // A picture cut at half its bytes may be refused for its length or by the decoder; the test
    // accepts either reason.
    EXPECT_TRUE(read.failure().fault == FileFault::CutShort || read.failure().fault == FileFault::Undecodable)
        << fileFailureReason(read.failure()).toStdString();
}

}  // namespace
}  // namespace kit::test

#include "font/font_sheet.h"
#include "kcm_text.h"
#include "messages/file_reasons.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

namespace kit::test {
namespace {

FileFailure SheetFailure(FileFault fault, const QString& file)
{
    return {fault, FileKind::FontSheet, file};
}

FileFailure WrongSizeOf(const QString& file, QSize size)
{
    FileFailure failure = SheetFailure(FileFault::WrongSize, file);
    failure.size = size;
    return failure;
}

// The sheet position of glyph pixel (column, row) of a glyph, at a scale.
QPoint SheetPoint(int glyph, int column, int row, int scale)
{
    return QPoint((glyph % 16 * 12 + column) * scale, (glyph / 16 * 18 + row) * scale);
}

// Paints the enlarged square of a glyph pixel.
void PaintPixel(QImage& sheet, int glyph, int column, int row, int scale, QRgb colour)
{
    const QPoint corner = SheetPoint(glyph, column, row, scale);
    for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
            sheet.setPixel(corner.x() + dx, corner.y() + dy, colour);
}

class FontSheetFile : public ::testing::Test {
protected:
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
    const CharacterPixelImage font = PatternImage(1);
    for (int scale = 1; scale <= MaximumSheetScale; ++scale) {
        SCOPED_TRACE(scale);
        const QImage sheet = FontSheet(font, scale);
        ASSERT_EQ(sheet.size(), QSize(192 * scale, 288 * scale));
        EXPECT_EQ(FontSheetScale(sheet.size()), scale);
        EXPECT_EQ(FontOfSheet(sheet), font);
    }
}

TEST(FontSheet, PixelsAreTransparentWhiteOrBlackInTheirCells)
{
    CharacterPixelImage font = FilledImage(PixelCode::Transparent);
    font[FontPixelIndex(0x41, 0, 0)] = PixelCode::White;
    font[FontPixelIndex(0x41, 11, 17)] = PixelCode::Black;
    const QImage sheet = FontSheet(font, 3);
    const QPoint white = SheetPoint(0x41, 0, 0, 3), black = SheetPoint(0x41, 11, 17, 3);
    EXPECT_EQ(white, QPoint(36, 216));
    for (int d = 0; d < 3; ++d) {
        EXPECT_EQ(sheet.pixel(white + QPoint(d, 2 - d)), qRgba(255, 255, 255, 255));
        EXPECT_EQ(sheet.pixel(black + QPoint(2 - d, d)), qRgba(0, 0, 0, 255));
    }
    EXPECT_EQ(sheet.pixel(white + QPoint(3, 0)), qRgba(0, 0, 0, 0));
    EXPECT_EQ(sheet.pixel(black + QPoint(3, 3)), qRgba(0, 0, 0, 0));
}

TEST(FontSheet, ColoursReadByAlphaThenLuminance)
{
    struct Case {
        QRgb colour;
        PixelCode code;
    };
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
        EXPECT_EQ(SheetPixelCode(c.colour), c.code) << std::hex << c.colour;
}

TEST(FontSheet, OtherSizesHaveNoScale)
{
    for (const QSize size : {QSize(191, 288), QSize(384, 288), QSize(192 * 9, 288 * 9), QSize(0, 0)}) {
        EXPECT_FALSE(FontSheetScale(size)) << size.width() << "x" << size.height();
        EXPECT_FALSE(FontOfSheet(QImage(size, QImage::Format_ARGB32)));
    }
}

TEST_F(FontSheetFile, ReadsASheetDrawnPixelByPixel)
{
    // Opaque, no alpha channel, enlarged twice, on mid gray; near-white and near-black count.
    QImage sheet(384, 576, QImage::Format_RGB32);
    sheet.fill(qRgb(128, 128, 128));
    PaintPixel(sheet, 0x41, 0, 0, 2, qRgb(255, 255, 255));
    PaintPixel(sheet, 0x41, 1, 0, 2, qRgb(200, 210, 190));
    PaintPixel(sheet, 0x41, 11, 17, 2, qRgb(0, 0, 0));
    PaintPixel(sheet, 0xFF, 5, 9, 2, qRgb(60, 50, 70));
    PaintPixel(sheet, 0x00, 3, 3, 2, qRgb(150, 150, 150));
    CharacterPixelImage font;
    const FileResult read = ReadFontSheetFile(font, save(sheet));
    ASSERT_TRUE(read) << FileFailureReason(read.failure()).toStdString();
    CharacterPixelImage expected = FilledImage(PixelCode::Transparent);
    expected[FontPixelIndex(0x41, 0, 0)] = PixelCode::White;
    expected[FontPixelIndex(0x41, 1, 0)] = PixelCode::White;
    expected[FontPixelIndex(0x41, 11, 17)] = PixelCode::Black;
    expected[FontPixelIndex(0xFF, 5, 9)] = PixelCode::Black;
    EXPECT_EQ(font, expected);
}

TEST_F(FontSheetFile, ReadsTransparencyFromAlpha)
{
    QImage sheet(192, 288, QImage::Format_ARGB32);
    sheet.fill(qRgba(255, 255, 255, 255));
    PaintPixel(sheet, 0x20, 4, 4, 1, qRgba(255, 255, 255, 100));
    PaintPixel(sheet, 0x20, 5, 4, 1, qRgba(0, 0, 0, 0));
    PaintPixel(sheet, 0x20, 6, 4, 1, qRgba(0, 0, 0, 200));
    CharacterPixelImage font;
    const FileResult read = ReadFontSheetFile(font, save(sheet));
    ASSERT_TRUE(read) << FileFailureReason(read.failure()).toStdString();
    CharacterPixelImage expected = FilledImage(PixelCode::White);
    expected[FontPixelIndex(0x20, 4, 4)] = PixelCode::Transparent;
    expected[FontPixelIndex(0x20, 5, 4)] = PixelCode::Transparent;
    expected[FontPixelIndex(0x20, 6, 4)] = PixelCode::Black;
    EXPECT_EQ(font, expected);
}

TEST_F(FontSheetFile, WrittenSheetsReadBackAtEveryScale)
{
    const CharacterPixelImage font = PatternImage(2);
    for (int scale : {1, 4, 8}) {
        const QString file = dir.filePath(QString("sheet%1.png").arg(scale));
        WriteBytes(file, FontSheetPng(font, scale));
        CharacterPixelImage read;
        const FileResult result = ReadFontSheetFile(read, file);
        ASSERT_TRUE(result) << scale << FileFailureReason(result.failure()).toStdString();
        EXPECT_EQ(read, font) << scale;
    }
}

TEST_F(FontSheetFile, RefusesWhatIsNoSheetWithTheReason)
{
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString fifo = dir.filePath("fifo.png");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    WriteBytes(dir.filePath("font.kcm"), KcmLinesOf(PatternImage()).join("\r\n"));
    const FileFailure cases[] = {
        WrongSizeOf(save(QImage(200, 300, QImage::Format_RGB32)), {200, 300}),
        WrongSizeOf(save(QImage(192 * 9, 288 * 9, QImage::Format_RGB32), "PNG", "nine.png"), {1728, 2592}),
        WrongSizeOf(save(QImage(384, 288, QImage::Format_RGB32), "PNG", "wide.png"), {384, 288}),
        SheetFailure(FileFault::Format, save(QImage(192, 288, QImage::Format_RGB32), "BMP", "sheet.bmp")),
        SheetFailure(FileFault::Format, dir.filePath("font.kcm")),
        UnopenedFile(FileKind::FontSheet, dir.filePath("missing.png"), ui::FileOpening::Failed, ENOENT),
        SheetFailure(FileFault::NotRegular, folder),
        SheetFailure(FileFault::NotRegular, fifo),
    };
    for (const auto& expected : cases) {
        CharacterPixelImage font;
        const FileResult read = ReadFontSheetFile(font, expected.fileName);
        ASSERT_FALSE(read) << expected.fileName.toStdString();
        EXPECT_EQ(read.failure(), expected) << FileFailureReason(read.failure()).toStdString();
    }
}

TEST_F(FontSheetFile, ReadsASheetWhoseNoteFailsItsCheckSum)
{
    // libpng skips an ancillary chunk with a wrong check sum, and so does the check before it.
    const QByteArray png = FontSheetPng(PatternImage(4), 1);
    const QByteArray note = QByteArray("\0\0\0\x03tEXta\0b\0\0\0\0", 15);
    const QString file = dir.filePath("noted.png");
    WriteBytes(file, png.left(33) + note + png.mid(33));
    CharacterPixelImage font;
    const FileResult read = ReadFontSheetFile(font, file);
    ASSERT_TRUE(read) << FileFailureReason(read.failure()).toStdString();
    EXPECT_EQ(font, PatternImage(4));
}

TEST_F(FontSheetFile, RefusesACutPicture)
{
    const QByteArray png = FontSheetPng(PatternImage(), 2);
    const QString file = dir.filePath("cut.png");
    WriteBytes(file, png.left(png.size() / 2));
    CharacterPixelImage font;
    const FileResult read = ReadFontSheetFile(font, file);
    ASSERT_FALSE(read);
    EXPECT_TRUE(read.failure().fault == FileFault::CutShort || read.failure().fault == FileFault::Undecodable)
        << FileFailureReason(read.failure()).toStdString();
}

}  // namespace
}  // namespace kit::test

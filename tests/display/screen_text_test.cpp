/*
 * Checks how a text file becomes a screen: one function reads the start of a file into bytes,
 * another turns bytes into rows of cell codes for a video standard, and a third decides whether a
 * font name can be stored. Failures are compared as whole values, so a wrong line, column or limit
 * fails a test even when the fault is right. Expected rows are written in Latin-1, one byte for
 * one cell, and filled up with blanks to the 30 columns.
 */
#include "kit/display/screen_text.h"
#include "kit/messages/file_reasons.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

namespace kit {
namespace {

// The codes of a screen's row as text, blanks included.
QByteArray Row(const DisplayMemoryImage& screen, int row)
{
    // The length is passed, so a NUL code does not end the row.
    return QByteArray(reinterpret_cast<const char*>(screen.codes.data()) + row * ScreenColumns, ScreenColumns);
}

// The text may have at most ScreenColumns bytes, as the difference is the number of blanks added.
QByteArray padded(const QByteArray& text)
{
    return text + QByteArray(ScreenColumns - text.size(), ' ');
}

// The failure of a text's line: beyond the rows or columns of the limit, or of a character at a
// column.
FileFailure lineFailure(FileFault fault, int line, qint64 limit = 0, int column = 0, char32_t character = 0)
{
    // The name must match the one the tests hand to screenFromText, since it is part of the
    // comparison.
    FileFailure failure{fault, FileKind::ScreenText, "screen.txt"};
    failure.line = line;
    failure.limit = limit;
    failure.column = column;
    failure.character = character;
    return failure;
}

// The failure is read only when there is one; success gives an empty string, so this can be
// streamed into an assertion either way.
std::string reasonOf(const FileResult& result)
{
    return result ? std::string() : fileFailureReason(result.failure()).toStdString();
}

TEST(DisplayScreenText, LinesBecomeRowsOfCodesWithBlanksAndNoAttributes)
{
    DisplayMemoryImage screen;
    // The literal is split before C because C is a hex digit and would join the escape. The two
    // bytes C2 B0 become the single code B0.
    const FileResult made = screenFromText(screen,
                                           "KRT2910\r\n\n  Temp: 21\xC2\xB0"
                                           "C\n",
                                           VideoStandard::NTSC, "screen.txt");
    ASSERT_TRUE(made) << reasonOf(made);
    EXPECT_EQ(screen.standard, VideoStandard::NTSC);
    EXPECT_EQ(Row(screen, 0), padded("KRT2910"));
    EXPECT_EQ(Row(screen, 1), padded(""));
    EXPECT_EQ(Row(screen, 2), padded("  Temp: 21\xB0"
                                     "C"));
    // Blanks are expected up to the PAL end although the standard is NTSC, so rows 13 to 15 are
    // covered too.
    for (int cell = 3 * ScreenColumns; cell < PalCellCount; ++cell)
        ASSERT_EQ(screen.codes[cell], ' ') << cell;
    for (const CellAttributes& flags : screen.attributes)
        ASSERT_TRUE(flags.background == 0 && flags.blink == 0 && flags.invert == 0);
}

TEST(DisplayScreenText, LinesEndWithLfCrLfOrCrAlone)
{
    DisplayMemoryImage screen;
    // CR LF is one line end, but LF CR is two, which gives the empty row 3. In CR CR the first
    // ends "five" and the second an empty row 5.
    const FileResult made = screenFromText(screen, "one\rtwo\r\nthree\n\rfive\r\r", VideoStandard::PAL, "screen.txt");
    ASSERT_TRUE(made) << reasonOf(made);
    const QByteArray rows[] = {"one", "two", "three", "", "five", ""};
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(Row(screen, row), padded(rows[row])) << row;
    const FileResult tall =
        screenFromText(screen, QByteArray("row\r").repeated(13) + "x", VideoStandard::NTSC, "screen.txt");
    ASSERT_FALSE(tall);
    EXPECT_EQ(tall.failure(), lineFailure(FileFault::TooManyRows, 14, 13));
}

// The encoding is chosen for the text as a whole: one stray byte makes it Latin-1, and C3 A9 then
// fills two cells instead of becoming one E9. The NUL case passes explicit lengths because a bare
// literal would stop there.
TEST(DisplayScreenText, TextIsUtf8WhenValidElseLatin1)
{
    struct Case {
        QByteArray text;
        QByteArray row;
    };
    const Case cases[] = {
        {"caf\xC3\xA9 \xC3\xBF", "caf\xE9 \xFF"},  // UTF-8
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9",
         "caf\xE9"},                                               // with a byte order mark
        {"caf\xE9 \xFF", "caf\xE9 \xFF"},                          // Latin-1
        {"\xC3\xA9\xE9", "\xC3\xA9\xE9"},                          // not valid UTF-8 as a whole: Latin-1
        {"caf\xC3", "caf\xC3"},                                    // a sequence cut off at the end: Latin-1
        {"\xED\xA0\x80", "\xED\xA0\x80"},                          // an encoded surrogate: Latin-1
        {"\xC0\xAF", "\xC0\xAF"},                                  // an overlong form: Latin-1
        {QByteArray("a\0\xC3\xA9", 4), QByteArray("a\0\xE9", 3)},  // a NUL inside UTF-8
        {"tab\there", "tab\there"},                                // every character is the cell of its code
        {QByteArray(30, 'x'), QByteArray(30, 'x')},                // a full row
        {QByteArray(30, '\xE9'), QByteArray(30, '\xE9')},          // a full row of two-byte characters
    };
    for (const auto& c : cases) {
        DisplayMemoryImage screen;
        const FileResult made = screenFromText(screen, c.text, VideoStandard::PAL, "screen.txt");
        ASSERT_TRUE(made) << c.text.toStdString() << reasonOf(made);
        EXPECT_EQ(Row(screen, 0), padded(c.row)) << c.text.toStdString();
    }
}

// Lines and columns count from 1: nine characters stand before the arrow, so it is at column 10.
// After a byte order mark the text has to be UTF-8, with no falling back to Latin-1.
TEST(DisplayScreenText, ErrorsNameTheLine)
{
    const QByteArray thirteen = QByteArray("row\n").repeated(13);
    const QByteArray sixteen = QByteArray("row\r\n").repeated(16);
    struct Case {
        QByteArray text;
        VideoStandard standard;
        FileFailure failure;
    };
    const Case cases[] = {
        {thirteen + "x", VideoStandard::NTSC, lineFailure(FileFault::TooManyRows, 14, 13)},
        {thirteen + "\n", VideoStandard::NTSC, lineFailure(FileFault::TooManyRows, 14, 13)},
        {sixteen + "x\r\n", VideoStandard::PAL, lineFailure(FileFault::TooManyRows, 17, 16)},
        {"ok\n" + QByteArray(31, 'x') + "\n", VideoStandard::PAL, lineFailure(FileFault::TooManyCharacters, 2, 30)},
        {"ok\nok\nan arrow \xE2\x86\x90\n", VideoStandard::PAL, lineFailure(FileFault::NotLatin1, 3, 0, 10, 0x2190)},
        {"\xF0\x9F\x98\x80", VideoStandard::PAL, lineFailure(FileFault::NotLatin1, 1, 0, 1, 0x1F600)},
        {"\xEF\xBB\xBFok\ncaf\xE9\n", VideoStandard::PAL, lineFailure(FileFault::NotUtf8, 2)},
        {"\xEF\xBB\xBF\xED\xA0\x80", VideoStandard::PAL, lineFailure(FileFault::NotUtf8, 1)},  // a surrogate
        {"\xEF\xBB\xBF\xC0\xA0", VideoStandard::PAL, lineFailure(FileFault::NotUtf8, 1)},      // an overlong space
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "a",
         VideoStandard::PAL,  // a second byte order mark is a character
         lineFailure(FileFault::NotLatin1, 1, 0, 1, 0xFEFF)},
    };
    for (const auto& c : cases) {
        DisplayMemoryImage screen;
        // None of the texts puts a k in cell 0, so a conversion that wrote before it failed would
        // show.
        screen.codes.fill('k');
        const FileResult made = screenFromText(screen, c.text, c.standard, "screen.txt");
        ASSERT_FALSE(made) << c.text.toStdString();
        EXPECT_EQ(made.failure(), c.failure) << reasonOf(made);
        EXPECT_EQ(screen.codes[0], 'k') << "the screen is left as it was";
    }
    // A line end closes its row without opening another, so 13 or 16 ended rows still fit, and an
    // empty text is accepted.
    DisplayMemoryImage screen;
    EXPECT_TRUE(screenFromText(screen, thirteen, VideoStandard::NTSC, "screen.txt"));
    EXPECT_TRUE(screenFromText(screen, sixteen, VideoStandard::PAL, "screen.txt"));
    EXPECT_TRUE(screenFromText(screen, "", VideoStandard::PAL, "screen.txt"));
}

TEST(DisplayScreenText, FilesAreReadWhenRegularAndOnlyTheirStart)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.txt");
    // Opening a FIFO for reading normally waits for a writer. There is none here, so a reader that
    // did not refuse it could hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const FileFailure unread[] = {
        {FileFault::NotRegular, FileKind::ScreenText, fifo},
        {FileFault::NotRegular, FileKind::ScreenText, dir.path()},
        unopenedFile(FileKind::ScreenText, dir.filePath("missing.txt"), ui::FileOpening::Failed, ENOENT),
    };
    for (const auto& expected : unread) {
        QByteArray text;
        const FileResult read = readScreenTextFile(text, expected.fileName);
        ASSERT_FALSE(read) << expected.fileName.toStdString();
        EXPECT_EQ(read.failure(), expected) << reasonOf(read);
    }

    const QString large = dir.filePath("large.txt");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1 << 20, 'x'));
    file.close();
    QByteArray text;
    ASSERT_TRUE(readScreenTextFile(text, large));
    // The limit cuts the text without a failure. What is left is still one line of more than 30
    // characters, which the conversion below then refuses.
    EXPECT_EQ(text.size(), MaximumScreenTextBytes);
    DisplayMemoryImage screen;
    const FileResult made = screenFromText(screen, text, VideoStandard::PAL, "screen.txt");
    ASSERT_FALSE(made);
    EXPECT_EQ(made.failure(), lineFailure(FileFault::TooManyCharacters, 1, 30));
}

TEST(DisplayScreenText, FontNamesMustFitOneLine)
{
    EXPECT_TRUE(isScreenFontName("defaultCM.kcm"));
    EXPECT_TRUE(isScreenFontName("/home/me/my fonts/big.kcm"));
    EXPECT_FALSE(isScreenFontName(""));
    EXPECT_FALSE(isScreenFontName("a.kcm\nKRT2910"));
    EXPECT_FALSE(isScreenFontName("a.kcm\r"));
}

}  // namespace
}  // namespace kit

/*
 * Checks how the bytes of a text become the codes of a screen, and which texts are refused with
 * what reason. ScreenFromText splits the bytes into rows, decodes them and returns either a screen
 * or nothing, with the reason in its last argument. ReadScreenTextFile supplies such bytes from a
 * file and reports failure the same way, so the file test passes its result on to ScreenFromText.
 * Row and Padded bring a screen's row and the expected text to the same full width for comparison.
 */
#include "display/screen_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kit {
namespace {

// The codes of a screen's row as text, blanks included.
QByteArray Row(const DisplayMemoryImage& screen, int row)
{
    // The codes lie in one run, row after row. The explicit length keeps NUL codes in the result,
    // where a plain C string would end at the first one.
    return QByteArray(reinterpret_cast<const char*>(screen.codes.data()) + row * ScreenColumns, ScreenColumns);
}

// Fills the text with blanks up to a full row; a text of 30 characters gets none. Longer texts
// must not be passed.
QByteArray Padded(const QByteArray& text)
{
    return text + QByteArray(ScreenColumns - text.size(), ' ');
}

TEST(DisplayScreenText, LinesBecomeRowsOfCodesWithBlanksAndNoAttributes)
{
    QString reason;
    // The literal is split before the C because a hex escape takes in every hex digit that
    // follows, so \xB0C would be one escape. The two bytes C2 B0 are one character in UTF-8 and
    // become the single code B0.
    const auto screen = ScreenFromText("KRT2910\r\n\n  Temp: 21\xC2\xB0"
                                       "C\n",
                                       VideoStandard::NTSC, reason);
    ASSERT_TRUE(screen) << reason.toStdString();
    EXPECT_EQ(screen->standard, VideoStandard::NTSC);
    EXPECT_EQ(Row(*screen, 0), Padded("KRT2910"));
    EXPECT_EQ(Row(*screen, 1), Padded(""));
    EXPECT_EQ(Row(*screen, 2), Padded("  Temp: 21\xB0"
                                      "C"));
    // The codes have room for a PAL screen even when the standard is NTSC, so the cells below
    // NTSC's last row must be blank as well.
    for (int cell = 3 * ScreenColumns; cell < PalCellCount; ++cell)
        ASSERT_EQ(screen->codes[cell], ' ') << cell;
    for (const CellAttributes& flags : screen->attributes)
        ASSERT_TRUE(flags.background == 0 && flags.blink == 0 && flags.invert == 0);
}

TEST(DisplayScreenText, LinesEndWithLfCrLfOrCrAlone)
{
    QString reason;
    // CR LF counts as one line end, but LF CR as two: after "three" the LF ends the line and the
    // CR ends an empty one. The last CR likewise ends an empty sixth row.
    const auto screen = ScreenFromText("one\rtwo\r\nthree\n\rfive\r\r", VideoStandard::PAL, reason);
    ASSERT_TRUE(screen) << reason.toStdString();
    const QByteArray rows[] = {"one", "two", "three", "", "five", ""};
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(Row(*screen, row), Padded(rows[row])) << row;
    EXPECT_FALSE(ScreenFromText(QByteArray("row\r").repeated(13) + "x", VideoStandard::NTSC, reason));
    EXPECT_EQ(reason, "line 14: an NTSC screen has 13 rows");
}

TEST(DisplayScreenText, TextIsUtf8WhenValidElseLatin1)
{
    struct Case {
        QByteArray text;
        QByteArray row;
    };
    // The encoding is chosen for the text as a whole: one invalid sequence makes every byte a
    // Latin-1 character, even bytes that would form valid UTF-8 by themselves. A byte order mark
    // takes up no cell. The NUL case gives its length explicitly, since the literal would
    // otherwise end at the NUL.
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
        QString reason;
        const auto screen = ScreenFromText(c.text, VideoStandard::PAL, reason);
        ASSERT_TRUE(screen) << c.text.toStdString() << reason.toStdString();
        EXPECT_EQ(Row(*screen, 0), Padded(c.row)) << c.text.toStdString();
    }
}

TEST(DisplayScreenText, ErrorsNameTheLine)
{
    const QByteArray thirteen = QByteArray("row\n").repeated(13);
    const QByteArray sixteen = QByteArray("row\r\n").repeated(16);
    struct Case {
        QByteArray text;
        VideoStandard standard;
        QString reason;
    };
    // Lines and characters are counted from 1: "an arrow " has nine characters, so the arrow is
    // character 10. An empty line beyond the last row is refused like a filled one. A leading byte
    // order mark rules out the fallback to Latin-1, so invalid bytes become an error there.
    const Case cases[] = {
        {thirteen + "x", VideoStandard::NTSC, "line 14: an NTSC screen has 13 rows"},
        {thirteen + "\n", VideoStandard::NTSC, "line 14: an NTSC screen has 13 rows"},
        {sixteen + "x\r\n", VideoStandard::PAL, "line 17: a PAL screen has 16 rows"},
        {"ok\n" + QByteArray(31, 'x') + "\n", VideoStandard::PAL, "line 2: more than 30 characters"},
        {"ok\nok\nan arrow \xE2\x86\x90\n", VideoStandard::PAL, "line 3: character 10 (U+2190) is not in Latin-1"},
        {"\xF0\x9F\x98\x80", VideoStandard::PAL, "line 1: character 1 (U+1F600) is not in Latin-1"},
        {"\xEF\xBB\xBFok\ncaf\xE9\n", VideoStandard::PAL,
         "line 2: not UTF-8, though the text begins with a UTF-8 byte order mark"},
        {"\xEF\xBB\xBF\xED\xA0\x80", VideoStandard::PAL,  // a surrogate
         "line 1: not UTF-8, though the text begins with a UTF-8 byte order mark"},
        {"\xEF\xBB\xBF\xC0\xA0", VideoStandard::PAL,  // an overlong space
         "line 1: not UTF-8, though the text begins with a UTF-8 byte order mark"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "a",
         VideoStandard::PAL,  // a second byte order mark is a character
         "line 1: character 1 (U+FEFF) is not in Latin-1"},
    };
    for (const auto& c : cases) {
        QString reason;
        EXPECT_FALSE(ScreenFromText(c.text, c.standard, reason)) << c.text.toStdString();
        EXPECT_EQ(reason, c.reason);
    }
    QString reason;
    // A line end after the last permitted row starts no further row, so exactly 13 and 16 ended
    // lines still fit. An empty text is accepted too.
    EXPECT_TRUE(ScreenFromText(thirteen, VideoStandard::NTSC, reason));
    EXPECT_TRUE(ScreenFromText(sixteen, VideoStandard::PAL, reason));
    EXPECT_TRUE(ScreenFromText("", VideoStandard::PAL, reason));
}

TEST(DisplayScreenText, FilesAreReadWhenRegularAndOnlyTheirStart)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.txt");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. A reader
    // that did not turn it away by its type could hang the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QString reason;
    EXPECT_FALSE(ReadScreenTextFile(fifo, reason));
    EXPECT_EQ(reason, "not a regular file");
    EXPECT_FALSE(ReadScreenTextFile(dir.path(), reason));
    EXPECT_EQ(reason, "not a regular file");
    EXPECT_FALSE(ReadScreenTextFile(dir.filePath("missing.txt"), reason));
    EXPECT_EQ(reason, "No such file or directory");

    const QString large = dir.filePath("large.txt");
    QFile file(large);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One mebibyte is more than the reader takes: the text is cut at MaximumScreenTextBytes
    // instead of being refused. The cut text still holds a line of more than 30 characters, so the
    // conversion is what reports the error.
    file.write(QByteArray(1 << 20, 'x'));
    file.close();
    const auto text = ReadScreenTextFile(large, reason);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->size(), MaximumScreenTextBytes);
    EXPECT_FALSE(ScreenFromText(*text, VideoStandard::PAL, reason));
    EXPECT_EQ(reason, "line 1: more than 30 characters");
}

// Spaces and folders are allowed in a name, but a CR or LF is refused even at its very end, and so
// is an empty name.
TEST(DisplayScreenText, FontNamesMustFitOneLine)
{
    EXPECT_TRUE(IsScreenFontName("defaultCM.kcm"));
    EXPECT_TRUE(IsScreenFontName("/home/me/my fonts/big.kcm"));
    EXPECT_FALSE(IsScreenFontName(""));
    EXPECT_FALSE(IsScreenFontName("a.kcm\nKRT2910"));
    EXPECT_FALSE(IsScreenFontName("a.kcm\r"));
}

}  // namespace
}  // namespace kit

/*
 * Tests the reading and writing of .kcm font files with real files in a temporary directory and
 * dialogs recorded by ScriptedDialogs. Cases change a few lines of a text built by kcm_text.h, run
 * the readers on it, and compare images, results and messages. A file is the token KRT2910
 * followed by 64 tokens for each of 256 glyphs; the first 54 of a glyph hold four pixels each.
 * Dialogs pile up in the fixture, so loops that count them clear them first. The second fixture
 * works inside the temporary directory, because the fallback font is opened by a relative name.
 */
#include "kit/font/kcm_file.h"
#include "tests/font/kcm_text.h"
#include "tests/support/odd_files.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/shown_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <memory>

namespace kit::test {
namespace {

// The name replaces %1 just as the reader was given it, so a relative name stays relative in the
// message.
const QString FormatError = "Error - Format problem in Character Memory file.\n"
                            "Make certain \"%1\" is a Character Memory file for the KRT2910.";

class FontKcmFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // With the default name a second call in one test overwrites the first file, and the path
    // returned earlier then leads to the new contents.
    QString writeFile(const QByteArray& bytes, const QString& name = "font.kcm") const
    {
        writeBytes(path(name), bytes);
        return path(name);
    }

    QString writeLines(const QByteArrayList& lines, const QByteArray& separator = "\r\n") const
    {
        // The separator also follows the last line, so that the last token is closed like the
        // others.
        return writeFile(lines.join(separator) + separator);
    }

    // Fails too when a second dialog follows the error. The ASSERT guards shown()[0], but a fatal
    // failure in a helper ends only the helper: the calling test goes on.
    void expectOnlyError(const QString& text) const
    {
        ASSERT_EQ(dialogs.shown().size(), 1u) << dialogs.texts().join(" | ").toStdString();
        EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Error);
        EXPECT_EQ(dialogs.shown()[0].caption, "KRT2910EVKIT");
        EXPECT_EQ(dialogs.shown()[0].buttons, ui::Buttons::Ok);
        EXPECT_EQ(dialogs.shown()[0].text, text);
    }

    QTemporaryDir dir;
    ui::ScriptedDialogs dialogs;
    // White is the known starting state; a test that expects no change compares with it.
    std::unique_ptr<CharacterPixelImage> pixels = std::make_unique<CharacterPixelImage>(filledImage(PixelCode::White));
    std::unique_ptr<CharacterMemoryImage> packed = std::make_unique<CharacterMemoryImage>();
};

// The three readers, each with the result it leaves in a pixel or packed image.
struct Reader {
    const char* name;
    // Takes both images although a reader fills just one, so that one loop can drive all three. A
    // test that looks at the result has to know which image the reader fills.
    std::function<bool(CharacterPixelImage&, CharacterMemoryImage&, const QString&)> read;
};

// showFailure turns a failed result into the dialog the tests look for and returns whether the
// call succeeded.
const Reader Readers[] = {
    {"LoadCharacterPixels", [](CharacterPixelImage& p, CharacterMemoryImage&,
                               const QString& f) { return showFailure(LoadCharacterPixels(p, f)); }},
    {"LoadDisplayFont",
     [](CharacterPixelImage& p, CharacterMemoryImage&, const QString& f) {
         // The name reported back is dropped here; the round trip and fallback tests check it.
         QString used;
         return loadDisplayFontShown(p, f, used);
     }},
    {"ReadCharacterMemoryFile", [](CharacterPixelImage&, CharacterMemoryImage& m,
                                   const QString& f) { return showFailure(ReadCharacterMemoryFile(m, f)); }},
};

TEST_F(FontKcmFile, HeaderIsTheExactFirstToken)
{
    struct Case {
        const char* name;
        QByteArray before;
        QByteArray header;
        bool accepted;
    } cases[] = {
        {"exact", "", "KRT2910", true},
        {"after blank lines and spaces", "\r\n\n   \t", "KRT2910", true},
        {"lower case", "", "krt2910", false},
        {"one character more", "", "KRT29100", false},
        {"far longer than a token", "", "KRT2910" + QByteArray(200, 'X'), false},
        {"missing", "", "", false},
    };
    const CharacterPixelImage before = filledImage(PixelCode::White);
    for (const auto& c : cases) {
        for (const auto& reader : Readers) {
            SCOPED_TRACE(std::string(c.name) + " / " + reader.name);
            QByteArrayList lines = transparentKcmLines();
            lines[0] = c.before + c.header;
            const QString file = writeLines(lines);
            *pixels = before;
            // The file would decode to 0x55 in every byte and to transparent pixels, so 0xEE and
            // white show whether a refused file wrote anything.
            packed->fill(0xEE);
            dialogs.clear();
            EXPECT_EQ(reader.read(*pixels, *packed, file), c.accepted);
            if (c.accepted)
                continue;
            expectOnlyError(FormatError.arg(file));
            EXPECT_EQ(*pixels, before);
            // The first byte is enough: the images are filled from glyph 0 on, so a reader that
            // went past the header would change this one first.
            EXPECT_EQ(packed->front(), 0xEE);
        }
    }
}

TEST_F(FontKcmFile, EmptyAndJunkFilesAreFormatErrors)
{
    QByteArray junk;
    // 131 is odd, so the sequence runs through all 256 byte values before it repeats: 7, 138, 13
    // and so on.
    for (int i = 0; i < 70000; ++i)
        junk.append(char((i * 131 + 7) % 256));
    // In order: no bytes at all, separators without a token, mixed bytes, one token far over the
    // length limit, and a right header with no glyph data. The length 10 is given because the
    // three zero bytes would otherwise end the literal after the header.
    const QByteArray contents[] = {QByteArray(), QByteArray("\r\n \n"), junk, QByteArray(100000, 'A'),
                                   QByteArray("KRT2910\0\0\0", 10)};
    for (const auto& content : contents) {
        for (const auto& reader : Readers) {
            SCOPED_TRACE(reader.name);
            const QString file = writeFile(content);
            dialogs.clear();
            EXPECT_FALSE(reader.read(*pixels, *packed, file));
            // One dialog is expected from LoadDisplayFont as well: a file that opens but has a bad
            // format is reported and does not lead to the default font.
            expectOnlyError(FormatError.arg(file));
        }
    }
}

// A name that is not a regular file is refused at once, with the reason, and never read.
TEST_F(FontKcmFile, FilesThatCannotBeOpened)
{
    QDir(dir.path()).mkdir("folder.kcm");
    // The fifo object has to live until the loop is done, since one of the cases reads its path.
    const oddfiles::JunkFifo fifo(path("fifo.kcm"));
    ASSERT_TRUE(fifo.ready());
    // The device node cannot be made everywhere; where that fails, its case is skipped and the
    // others still run.
    const bool withDevice = oddfiles::makeNullDevice(path("null.kcm"));
    const struct {
        QString name;
        // True for the missing file too, as it only decides whether the message gets a second line
        // with the reason.
        bool regular;
    } cases[] = {
        {path("missing.kcm"), true}, {path("folder.kcm"), false}, {path("fifo.kcm"), false}, {path("null.kcm"), false}};
    for (const auto& c : cases) {
        if (c.name == path("null.kcm") && !withDevice)
            continue;
        SCOPED_TRACE(c.name.toStdString());
        const QString text = "Error - Can't open font data file: " + c.name +
                             (c.regular ? QString() : "\n" + c.name + " is not a regular file.");
        dialogs.clear();
        // LoadDisplayFont is left out of this loop because it answers an unopened file with a
        // warning and the default font.
        EXPECT_FALSE(showFailure(LoadCharacterPixels(*pixels, c.name)));
        expectOnlyError(text);
        dialogs.clear();
        EXPECT_FALSE(showFailure(ReadCharacterMemoryFile(*packed, c.name)));
        expectOnlyError(text);
    }
    // None of the refused names may have touched the image, so it still has the fixture's white.
    EXPECT_EQ(*pixels, filledImage(PixelCode::White));
}

// Every token is bounded and reading stops once the font is read: a huge file is not read to
// its end, whether its bytes come where a token should or after the last glyph.
TEST_F(FontKcmFile, AHugeFileIsNotReadToItsEnd)
{
    // 1 GiB, written as a sparse file, whose unwritten part reads as zero bytes.
    const qint64 huge = qint64(1) << 30;
    // The closing line end matters: it separates the last token from the zeros that follow. The
    // text is 9 + 16384 * 10 = 163849 bytes long.
    const QByteArray whole = kcmLinesOf(patternImage()).join("\r\n") + "\r\n";
    const struct {
        const char* what;
        QByteArray start;
        bool valid;
    } cases[] = {
        {"one endless token after the header", "KRT2910\r\n", false},
        {"one endless token in a glyph", "KRT2910\r\n01010101\r\n", false},
        {"zeros after the last glyph", whole, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path("huge.kcm");
        ASSERT_TRUE(oddfiles::writeSparseFile(file, c.start, huge));
        for (const Reader& reader : Readers) {
            SCOPED_TRACE(reader.name);
            dialogs.clear();
            // Taken anew for each reader, since only the growth during its own call counts.
            const qint64 before = oddfiles::bytesReadSoFar();
            EXPECT_EQ(reader.read(*pixels, *packed, file), c.valid);
            // 16 MiB leaves ample room for buffering over the 163849 bytes of a whole font, yet is
            // a small part of the 1 GiB a full read would take.
            EXPECT_LT(oddfiles::bytesReadSoFar() - before, 16 << 20);
            EXPECT_EQ(dialogs.texts(), c.valid ? QStringList() : QStringList{FormatError.arg(file)});
        }
    }
}

// A token up to 499 characters long is cut to its first 49; a longer one is not a token.
TEST_F(FontKcmFile, TokensAreBounded)
{
    QByteArrayList lines = kcmLinesOf(patternImage());
    // The first data line of glyph 0 grows from 8 to 499 characters. The added ones come after the
    // eight digits that count, so the line still decodes as before.
    lines[1] += QByteArray(499 - 8, '1');
    const QString file = writeLines(lines);
    for (const Reader& reader : Readers) {
        SCOPED_TRACE(reader.name);
        dialogs.clear();
        EXPECT_TRUE(reader.read(*pixels, *packed, file));
    }
    lines[1] += "1";
    // Writes to the same default name, so file now leads to the text whose token has 500
    // characters, one over the limit.
    writeLines(lines);
    for (const Reader& reader : Readers) {
        SCOPED_TRACE(reader.name);
        dialogs.clear();
        EXPECT_FALSE(reader.read(*pixels, *packed, file));
        EXPECT_EQ(dialogs.texts(), QStringList{FormatError.arg(file)});
    }
}

TEST_F(FontKcmFile, AnySeparatorReadsAsTheWritersLineEnds)
{
    const CharacterPixelImage image = patternImage();
    const QByteArrayList lines = kcmLinesOf(image);
    const QByteArray separators[] = {"\r\n", "\n", "\r", " ", "\t", "\r\n\r\n", " \t \n\n"};
    for (const auto& separator : separators) {
        // The separators are blanks and would be invisible in a trace, so their hex form is shown.
        SCOPED_TRACE(separator.toHex().toStdString());
        const QString file = writeLines(lines, separator);
        // Without this the image of the previous separator would still be there and could hide a
        // load that changed nothing.
        pixels->fill(PixelCode::White);
        EXPECT_TRUE(showFailure(LoadCharacterPixels(*pixels, file)));
        EXPECT_EQ(*pixels, image);
        EXPECT_TRUE(showFailure(ReadCharacterMemoryFile(*packed, file)));
        EXPECT_EQ(*packed, packedOf(image));
    }
    // Nothing clears the dialogs in the loop, so this covers all the separators at once.
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FontKcmFile, DataLineDecoding)
{
    using P = PixelCode;
    const P T = P::Transparent, W = P::White, B = P::Black;
    // The two decoders differ on purpose here. The pixel reader takes any token: a pair ending in
    // 1 or cut short is transparent, otherwise a leading 0 gives black and any other character
    // white, so 1x2y0z00 gives white, white, black, black. The packed reader needs eight binary
    // digits, the first being the highest bit, so 00011011 gives 0x1B. Both ignore what follows
    // the eighth character.
    struct Case {
        QByteArray token;
        std::array<PixelCode, 4> pixels;  // as the builders read it
        int byte;                         // as the packed reader reads it; -1: format error
    } cases[] = {
        {"00000000", {B, B, B, B}, 0x00},
        {"10101010", {W, W, W, W}, 0xAA},
        {"01010101", {T, T, T, T}, 0x55},
        {"11111111", {T, T, T, T}, 0xFF},
        {"00011011", {B, T, W, T}, 0x1B},
        {"0101010110", {T, T, T, T}, 0x55},
        {"10101010" + QByteArray(100, '0') + "junk", {W, W, W, W}, 0xAA},
        {"x0000000", {W, B, B, B}, -1},
        {"1x2y0z00", {W, W, B, B}, -1},
        {"0000000a", {B, B, B, B}, -1},
        {"001011", {B, W, T, T}, -1},
        {"0", {T, T, T, T}, -1},
    };
    // Glyph 0x41, block line 5: pixels 20 to 23, row 1, columns 8 to 11.
    const int glyph = 0x41;
    const int k = 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token.toStdString());
        QByteArrayList lines = transparentKcmLines();
        lines[kcmLine(glyph, k)] = c.token;
        lines[kcmLine(glyph, k + 1)] = "10000000";  // the next line must stay the next token
        const QString file = writeLines(lines);
        dialogs.clear();
        pixels->fill(PixelCode::White);
        // Succeeds for every case, also for those the packed reader refuses.
        ASSERT_TRUE(showFailure(LoadCharacterPixels(*pixels, file)));
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ((*pixels)[fontPixelIndex(glyph, 8 + j, 1)], c.pixels[j]) << "pixel " << j;
        EXPECT_EQ((*pixels)[fontPixelIndex(glyph, 0, 2)], W);
        EXPECT_EQ((*pixels)[fontPixelIndex(glyph, 1, 2)], B);
        EXPECT_TRUE(dialogs.shown().empty());

        packed->fill(0xEE);
        EXPECT_EQ(showFailure(ReadCharacterMemoryFile(*packed, file)), c.byte >= 0);
        if (c.byte >= 0) {
            // Each glyph takes 54 bytes, so this is byte 65 * 54 + 5 = 3515.
            EXPECT_EQ((*packed)[glyph * 54 + k], c.byte);
            EXPECT_EQ((*packed)[glyph * 54 + k + 1], 0x80);
            EXPECT_TRUE(dialogs.shown().empty());
        } else {
            expectOnlyError(FormatError.arg(file));
            // A format error does not undo earlier work: the line before the bad one is already
            // stored, and the bad one leaves its byte alone.
            EXPECT_EQ((*packed)[glyph * 54 + k - 1], 0x55);
            EXPECT_EQ((*packed)[glyph * 54 + k], 0xEE);
        }
    }
}

TEST_F(FontKcmFile, FillerLinesAreCheckedOnlyByThePackedReader)
{
    const QByteArray fillers[] = {"abcdefgh", "0101", "1111111111"};
    for (const auto& filler : fillers) {
        SCOPED_TRACE(filler.toStdString());
        QByteArrayList lines = kcmLinesOf(patternImage());
        lines[kcmLine(7, 60)] = filler;
        const QString file = writeLines(lines);
        dialogs.clear();
        EXPECT_TRUE(showFailure(LoadCharacterPixels(*pixels, file)));
        EXPECT_EQ(*pixels, patternImage());
        // Ten digits pass because the first eight are binary; letters and a token of four digits
        // do not.
        const bool wellFormed = filler == "1111111111";
        EXPECT_EQ(showFailure(ReadCharacterMemoryFile(*packed, file)), wellFormed);
        if (wellFormed)
            EXPECT_EQ(*packed, packedOf(patternImage()));
        else
            expectOnlyError(FormatError.arg(file));
    }
}

TEST_F(FontKcmFile, ShortFilesReplaceWhatWasReadBeforeTheEnd)
{
    const CharacterPixelImage image = filledImage(PixelCode::Black);
    const QByteArrayList full = kcmLinesOf(image);
    // The line count includes the header: 203 lines are the header, 3 * 64 lines of whole glyphs
    // and 10 lines of glyph 3. With one line too few, just the last filler line of glyph 255 is
    // gone, so all glyphs are decoded and the file is still refused.
    struct Case {
        const char* name;
        int lines;  // lines kept
        int decodedGlyphs;
        int decodedLinesOfNext;
    } cases[] = {
        {"one line too few", KcmLineCount - 1, 256, 0},
        {"ends in glyph 3, line 10", kcmLine(3, 10), 3, 10},
        {"header only", 1, 0, 0},
    };
    for (const auto& c : cases) {
        for (const auto& reader : Readers) {
            SCOPED_TRACE(std::string(c.name) + " / " + reader.name);
            const QString file = writeLines(full.mid(0, c.lines));
            pixels->fill(PixelCode::White);
            packed->fill(0xEE);
            dialogs.clear();
            EXPECT_FALSE(reader.read(*pixels, *packed, file));
            expectOnlyError(FormatError.arg(file));
            if (std::string(reader.name) == "ReadCharacterMemoryFile") {
                // For the case that ends in glyph 3 this is 3 * 54 + 10 = 172 bytes. Black packs
                // to 0x00, which stands out from the 0xEE put there before.
                const int decoded = c.decodedGlyphs * 54 + c.decodedLinesOfNext;
                for (int i = 0; i < int(packed->size()); ++i)
                    ASSERT_EQ((*packed)[i], i < decoded ? 0x00 : 0xEE) << "byte " << i;
            } else {
                const int decoded = c.decodedGlyphs * 216;
                for (int i = 0; i < int(pixels->size()); ++i) {
                    // The image stores a glyph column by column, 18 pixels each, while the file
                    // runs row by row. The index is therefore turned into x and y, and y * 12 + x
                    // is the pixel's place in the file. Ten lines hold 40 pixels: rows 0 to 2 and
                    // the first four columns of row 3.
                    const int g = i / 216, x = i % 216 / 18, y = i % 18;
                    const bool replaced =
                        i < decoded || (g == c.decodedGlyphs && y * 12 + x < 4 * c.decodedLinesOfNext);
                    ASSERT_EQ((*pixels)[i], replaced ? PixelCode::Black : PixelCode::White) << "pixel " << i;
                }
            }
        }
    }
}

TEST_F(FontKcmFile, WriterProducesTheFormatExactly)
{
    const CharacterPixelImage image = patternImage(1);
    ASSERT_TRUE(showFailure(SaveCharacterPixels(image, path("out.kcm"))));
    // Compared byte for byte, since the readers accept other separators and fillers and would not
    // notice a change in what is written.
    EXPECT_EQ(readBytes(path("out.kcm")), kcmLinesOf(image).join("\r\n") + "\r\n");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FontKcmFile, RoundTripsThroughBothForms)
{
    const CharacterPixelImage images[] = {patternImage(0), patternImage(2), filledImage(PixelCode::Transparent),
                                          filledImage(PixelCode::White), filledImage(PixelCode::Black)};
    for (const auto& image : images) {
        ASSERT_TRUE(showFailure(SaveCharacterPixels(image, path("round.kcm"))));
        pixels->fill(PixelCode::Black);
        EXPECT_TRUE(showFailure(LoadCharacterPixels(*pixels, path("round.kcm"))));
        EXPECT_EQ(*pixels, image);
        QString used;
        // Wiped again so that the second loader cannot pass on the pixels left by the first.
        pixels->fill(PixelCode::Black);
        EXPECT_TRUE(loadDisplayFontShown(*pixels, path("round.kcm"), used));
        EXPECT_EQ(*pixels, image);
        // When the requested file itself is loaded, its own name is reported back.
        EXPECT_EQ(used, path("round.kcm"));
        EXPECT_TRUE(showFailure(ReadCharacterMemoryFile(*packed, path("round.kcm"))));
        EXPECT_EQ(*packed, packedOf(image));
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(FontKcmFile, ElevenPairsAreSavedBackAsTransparent)
{
    QByteArrayList lines = transparentKcmLines();
    for (int g = 0; g < 256; ++g)
        lines[kcmLine(g, 0)] = "11110011";
    const QString file = writeLines(lines);
    ASSERT_TRUE(showFailure(LoadCharacterPixels(*pixels, file)));
    ASSERT_TRUE(showFailure(SaveCharacterPixels(*pixels, path("back.kcm"))));
    lines = transparentKcmLines();
    for (int g = 0; g < 256; ++g)
        lines[kcmLine(g, 0)] = "01010001";
    EXPECT_EQ(readBytes(path("back.kcm")), lines.join("\r\n") + "\r\n");
}

TEST_F(FontKcmFile, SavingOverAFileReplacesItWhole)
{
    // Far longer than the 163849 bytes of a font, so writing over the start without cutting the
    // rest would leave x's behind.
    writeBytes(path("old.kcm"), QByteArray(2000000, 'x'));
    ASSERT_TRUE(showFailure(SaveCharacterPixels(patternImage(), path("old.kcm"))));
    EXPECT_EQ(readBytes(path("old.kcm")), kcmLinesOf(patternImage()).join("\r\n") + "\r\n");
    // Also shows that saving leaves no other file beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.kcm"});
}

TEST_F(FontKcmFile, FailedSaveReportsAndKeepsTheOldFile)
{
    QDir(dir.path()).mkdir("folder.kcm");
    const struct {
        QString name;
        const char* reason;
    } unwritable[] = {{path("folder.kcm"), "Is a directory."},
                      {path("no such folder/font.kcm"), "No such file or directory."}};
    // One target is a directory and the other lies in a directory that does not exist; the
    // system's reason ends the message in both cases.
    for (const auto& c : unwritable) {
        dialogs.clear();
        EXPECT_FALSE(showFailure(SaveCharacterPixels(patternImage(), c.name)));
        expectOnlyError("Error - Can't save to font data file: " + c.name + "\n" + c.reason);
    }

    // A write that fails part way (the file size limit) leaves the old file as it was.
    const QByteArray old = "KRT2910\r\nold contents\r\n";
    writeBytes(path("keep.kcm"), old);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error that the writer can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so it can be raised again afterwards. 4096 bytes let the
    // write begin but not finish.
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    dialogs.clear();
    const bool saved_ok = showFailure(SaveCharacterPixels(patternImage(), path("keep.kcm")));
    // The limit and the signal handler hold for the whole process, so both are put back before any
    // check can fail or write output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved_ok);
    expectOnlyError("Error - Can't save to font data file: " + path("keep.kcm") + "\nFile too large.");
    EXPECT_EQ(readBytes(path("keep.kcm")), old);
    // The listing holds files only, so folder.kcm does not appear, and no partly written file may
    // remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"keep.kcm"});
}

// Makes the temporary directory the current one, so that defaultCM.kcm is looked up there and each
// test decides whether it exists and what it holds.
class FontDisplayFontFallback : public FontKcmFile {
protected:
    void SetUp() override
    {
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    // Runs before the fixture's members are destroyed, so the process has left the temporary
    // directory when that is removed.
    void TearDown() override { QDir::setCurrent(previous); }

    // Checks the dialog at position at and leaves the total to the caller, because an error may
    // follow the warning. With regular false the text must end with the reason line.
    void expectWarningFor(const QString& name, std::size_t at = 0, bool regular = true) const
    {
        ASSERT_GT(dialogs.shown().size(), at);
        EXPECT_EQ(dialogs.shown()[at].type, ui::MessageType::Warning);
        EXPECT_EQ(dialogs.shown()[at].caption, "KRT2910EVKIT");
        EXPECT_EQ(dialogs.shown()[at].buttons, ui::Buttons::Ok);
        EXPECT_EQ(dialogs.shown()[at].text, "Character Memory file at " + name +
                                                " could not be found.\ndefaultCM.kcm will be used instead." +
                                                (regular ? QString() : "\n" + name + " is not a regular file."));
    }

    QString previous;
};

TEST_F(FontDisplayFontFallback, MissingFontFallsBackToTheDefault)
{
    QDir(dir.path()).mkdir("folder.kcm");
    const oddfiles::JunkFifo fifo(path("fifo.kcm"));
    ASSERT_TRUE(fifo.ready());
    // The relative name puts the default into the temporary directory, where the loader will look
    // for it.
    ASSERT_TRUE(showFailure(SaveCharacterPixels(patternImage(), "defaultCM.kcm")));
    QStringList notRegular = {path("folder.kcm"), path("fifo.kcm")};
    if (oddfiles::makeNullDevice(path("null.kcm")))
        notRegular << path("null.kcm");
    const QStringList names =
        QStringList{path("missing.kcm"), "<none>", " "} + notRegular + QStringList{"defaultCM.kcm"};
    for (const auto& name : names) {
        SCOPED_TRACE(name.toStdString());
        dialogs.clear();
        pixels->fill(PixelCode::White);
        // A value that no case expects, so that a name left unset is noticed.
        QString used = "unchanged";
        EXPECT_TRUE(loadDisplayFontShown(*pixels, name, used));
        EXPECT_EQ(*pixels, patternImage());
        EXPECT_EQ(used, "defaultCM.kcm");
        // Asking for the default by its own name is no fallback, so it loads without a warning.
        if (name == "defaultCM.kcm") {
            EXPECT_TRUE(dialogs.shown().empty());
            continue;
        }
        EXPECT_EQ(dialogs.shown().size(), 1u);
        expectWarningFor(name, 0, !notRegular.contains(name));
    }
}

TEST_F(FontDisplayFontFallback, DefaultThatIsNoRegularFile)
{
    // The fallback name gets the same check as the requested one: a fifo under it is refused with
    // the reason.
    const oddfiles::JunkFifo fifo(path("defaultCM.kcm"));
    ASSERT_TRUE(fifo.ready());
    QDir(dir.path()).mkdir("folder.kcm");
    QString used = "unchanged";
    EXPECT_FALSE(loadDisplayFontShown(*pixels, path("folder.kcm"), used));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    expectWarningFor(path("folder.kcm"), 0, false);
    EXPECT_EQ(dialogs.shown()[1].text, "Error - Can't open Character Memory file: defaultCM.kcm\n"
                                       "defaultCM.kcm is not a regular file.");
    // The name is left alone when neither file could be opened.
    EXPECT_EQ(used, "unchanged");
}

TEST_F(FontDisplayFontFallback, DefaultMissingToo)
{
    dialogs.clear();
    QString used = "unchanged";
    EXPECT_FALSE(loadDisplayFontShown(*pixels, path("missing.kcm"), used));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    expectWarningFor(path("missing.kcm"));
    EXPECT_EQ(dialogs.shown()[1].type, ui::MessageType::Error);
    EXPECT_EQ(dialogs.shown()[1].text, "Error - Can't open Character Memory file: defaultCM.kcm");
    EXPECT_EQ(used, "unchanged");
    // With nothing opened, the pixels keep the fixture's white.
    EXPECT_EQ(*pixels, filledImage(PixelCode::White));
}

TEST_F(FontDisplayFontFallback, DefaultsOwnFormatErrorNamesIt)
{
    // Header and one data line: the default opens and then ends too early.
    writeBytes("defaultCM.kcm", "KRT2910\r\n00000000\r\n");
    dialogs.clear();
    QString used;
    EXPECT_FALSE(loadDisplayFontShown(*pixels, "gone.kcm", used));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    expectWarningFor("gone.kcm");
    EXPECT_EQ(dialogs.shown()[1].text, FormatError.arg("defaultCM.kcm"));
    // The name is already set although the load fails, because the default was opened. This
    // differs from a default that is missing.
    EXPECT_EQ(used, "defaultCM.kcm");
    EXPECT_EQ((*pixels)[fontPixelIndex(0, 3, 0)], PixelCode::Black);
    EXPECT_EQ((*pixels)[fontPixelIndex(0, 4, 0)], PixelCode::White);
}

}  // namespace
}  // namespace kit::test

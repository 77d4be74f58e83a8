/*
 * Checks the reading and writing of .kdm screen files by three routes: a loader that fills an
 * image and its font, an upload reader that keeps raw attribute bytes, and the writer. The fixture
 * works in a temporary directory with two distinguishable fonts and fills the targets with marker
 * values, so a cell that was read can be told from one left alone. Recorded dialogs add up until
 * they are cleared. Tests that loop over cases call SetUp again where they need fresh targets.
 */
#include "kit/display/kdm_file.h"
#include "kit/font/kcm_file.h"
#include "tests/font/kcm_text.h"
#include "tests/support/odd_files.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/shown_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdio>
#include <memory>

namespace kit::test {
namespace {

const QString FormatError = "Error - Format problem in Display Memory file.\n"
                            "Make certain \"%1\" is a Display Memory file for the KRT2910.";
const QString VideoFormatError = "Error - Video Format problem in Display Memory file.\n"
                                 "Make certain \"%1\" is a Display Memory file for the KRT2910.";

// The lines of a .kdm file: header, standard, font name, then the cell pairs given.
QByteArrayList kdmLines(const QByteArray& standard, const QByteArray& font, int cells, int firstCode = 0)
{
    // With three header lines, the code of cell i is at index 3 + 2 * i and its attribute right
    // after it; tests use this to replace single values.
    QByteArrayList lines{"KRT2910", standard, font};
    // Codes wrap after 255 because a cell holds one byte. Attributes step from 0 to 112 by 16, so
    // eight neighbouring cells cover the eight combinations of the three flag bits: cell 5 gets
    // 80, which is 64 + 16.
    for (int i = 0; i < cells; ++i)
        lines << QByteArray::number((firstCode + i) % 256) << QByteArray::number(i % 8 * 16);
    return lines;
}

// Holds the targets of both readers side by side: image, font and fontName for load, codes and
// attributeBytes for read. One reset can therefore serve a call to each.
class DisplayKdmFile : public ::testing::Test {
protected:
    // Loops call this directly to restore the targets between cases. It does not reset fontName,
    // so a check for "unchanged" holds only while no load in that test has succeeded.
    void SetUp() override
    {
        previous = QDir::currentPath();
        // Font lines such as "screen font.kcm" are relative names, so the directory must change
        // before the fonts are written and loaded.
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
        ASSERT_TRUE(showFailure(SaveCharacterPixels(patternImage(1), "defaultCM.kcm")));
        ASSERT_TRUE(showFailure(SaveCharacterPixels(patternImage(2), "screen font.kcm")));
        dialogs.clear();
        // Marks a cell as untouched. It is also a possible code, 238, so a check on a single cell
        // needs another expected value; cell 389, for one, expects 133.
        image->codes.fill(0xEE);
        // Background and invert set, blink clear: as a byte in a file this is 64 + 16 = 80.
        image->attributes.fill({1, 0, 1});
        image->standard = VideoStandard::PAL;
        font->fill(PixelCode::Black);
        codes.fill(0xEE);
        attributeBytes.fill(0xEE);
    }
    void TearDown() override { QDir::setCurrent(previous); }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Ends the last line with the separator too, and reuses one file name, so a second call
    // replaces the first screen.
    QString writeLines(const QByteArrayList& lines, const QByteArray& separator = "\r\n")
    {
        writeBytes(path("screen.kdm"), lines.join(separator) + separator);
        return path("screen.kdm");
    }

    bool load(const QString& file) { return loadDisplayMemoryShown(*image, *font, file, fontName); }

    // Goes the upload's way: the header is checked as in load, but attribute bytes stay whole.
    bool read(const QString& file) { return showUploadFailure(ReadDisplayMemoryFile(codes, attributeBytes, file)); }

    // Compares the complete list in order, so an extra or missing dialog fails as well.
    void expectErrors(const QStringList& texts) const
    {
        EXPECT_EQ(dialogs.texts(), texts);
        for (const auto& shown : dialogs.shown()) {
            EXPECT_EQ(shown.caption, "KRT2910EVKIT");
            EXPECT_EQ(shown.buttons, ui::Buttons::Ok);
        }
    }

    QTemporaryDir dir;
    QString previous;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<DisplayMemoryImage> image = std::make_unique<DisplayMemoryImage>();
    std::unique_ptr<CharacterPixelImage> font = std::make_unique<CharacterPixelImage>(filledImage(PixelCode::Black));
    QString fontName = "unchanged";
    CellCodes codes{};
    CellAttributeBytes attributeBytes{};
};

TEST_F(DisplayKdmFile, FirstThreeLines)
{
    struct Case {
        const char* name;
        QByteArray text;    // the file, before its 480 cell pairs
        bool cells;         // the cell pairs follow
        int error;          // 0 none, 1 format error, 2 video format error
        bool standardRead;  // the image's standard was set to NTSC before the failure
    } cases[] = {
        {"lower case part number", "krt2910\r\nNTSC\r\nscreen font.kcm\r\n", true, 1, false},
        {"longer part number", "KRT29100\r\nNTSC\r\nscreen font.kcm\r\n", true, 1, false},
        {"empty file", "", false, 1, false},
        {"no standard", "KRT2910\r\n", false, 2, false},
        {"unknown standard", "KRT2910\r\nSECAM\r\nscreen font.kcm\r\n", true, 2, false},
        {"lower case standard", "KRT2910\r\nntsc\r\nscreen font.kcm\r\n", true, 2, false},
        {"standard ends the file", "KRT2910\r\nNTSC", false, 1, true},
        {"no line 3", "KRT2910\r\nNTSC\r\n", false, 1, true},
        {"empty line 3", "KRT2910\r\nNTSC\r\n\r\n", true, 1, true},
        {"empty line 3 with LF", "KRT2910\nNTSC\n\n", true, 1, true},
        {"line 3 longer than a path", "KRT2910\r\nNTSC\r\n" + QByteArray(5000, 'f') + "\r\n", true, 1, true},
        {"words after the standard", "KRT2910\r\nNTSC  more words\there\r\nscreen font.kcm\r\n", true, 0, true},
        {"header and standard on one line", "  \r\nKRT2910 NTSC\r\nscreen font.kcm\r\n", true, 0, true},
        {"LF line ends", "KRT2910\nNTSC\nscreen font.kcm\n", true, 0, true},
        {"CR line ends", "KRT2910\rNTSC\rscreen font.kcm\r", true, 0, true},
        {"empty line 3 with CR", "KRT2910\rNTSC\r\r", true, 1, true},
        {"rest of line 2 at its limit", "KRT2910\r\nNTSC" + QByteArray(498, ' ') + "\r\nscreen font.kcm\r\n", true, 0,
         true},
        {"rest of line 2 too long", "KRT2910\r\nNTSC" + QByteArray(499, ' ') + "\r\nscreen font.kcm\r\n", true, 1,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // mid(3) drops the header lines that kdmLines adds, leaving 960 lines of cell values to
        // follow the header under test.
        const QByteArray cells = kdmLines("", "", 480).mid(3).join("\r\n") + "\r\n";
        writeBytes(path("screen.kdm"), c.cells ? c.text + cells : c.text);
        const QString file = path("screen.kdm");

        // The load and the read below each start from fresh markers and an empty dialog list, so
        // the second result owes nothing to the first.
        SetUp();
        const bool loaded = load(file);
        EXPECT_EQ(loaded, c.error == 0);
        EXPECT_EQ(image->standard, c.standardRead ? VideoStandard::NTSC : VideoStandard::PAL);
        if (c.error == 0) {
            EXPECT_TRUE(dialogs.shown().empty());
            EXPECT_EQ(fontName, "screen font.kcm");
            EXPECT_EQ(*font, patternImage(2));
            // The file offers 480 cells but NTSC takes 390, so cell 389 is the last one replaced
            // and cell 390 keeps its marker.
            EXPECT_EQ(image->codes[389], 389 % 256);
            EXPECT_EQ(image->codes[390], 0xEE);
        } else {
            expectErrors({(c.error == 1 ? FormatError : VideoFormatError).arg(file)});
            // The header is checked before the font and the cells are touched, so both are still
            // as SetUp left them.
            EXPECT_EQ(image->codes[0], 0xEE);
            EXPECT_EQ(*font, filledImage(PixelCode::Black));
        }

        SetUp();
        EXPECT_EQ(read(file), c.error == 0);
        if (c.error == 0) {
            EXPECT_TRUE(dialogs.shown().empty());
            EXPECT_EQ(codes[389], 389 % 256);
            EXPECT_EQ(codes[390], 0xEE);
        } else {
            expectErrors({(c.error == 1 ? FormatError : VideoFormatError).arg(file)});
            EXPECT_EQ(codes[0], 0xEE);
        }
    }
}

// A value is its leading decimal digits with an optional sign, cut to a byte: 300 - 256 = 44, and
// -1 becomes 255. Parsing stops at the first other character, so "0x41" gives 0, as does a token
// without digits. Numbers too large to hold are clamped before the cut: the positive one ends in
// 255, its negative in 256 - 255 = 1.
TEST_F(DisplayKdmFile, CellValuesKeepTheirLowByte)
{
    struct Case {
        QByteArray token;
        std::uint8_t value;
    } cases[] = {
        {"0", 0},
        {"65", 65},
        {"255", 255},
        {"256", 0},
        {"300", 44},
        {"-1", 255},
        {"-256", 0},
        {"+5", 5},
        {"12abc", 12},
        {"abc", 0},
        {"-", 0},
        {"0x41", 0},
        {"007", 7},
        {"99999999999999999999", 255},
        {"-99999999999999999999", 1},
        // A token is cut to its first 49 characters: 48 zeros and a 1, then 11 more digits.
        {QByteArray(48, '0') + "1" + "23456789012", 1},
        {QByteArray(48, '0') + "1" + QByteArray(450, '9'), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token.toStdString());
        QByteArrayList lines = kdmLines("PAL", "screen font.kcm", 480);
        // Index 203 is the code of cell 100 and 204 its attribute; the same token must give the
        // same byte in both places.
        lines[3 + 2 * 100] = c.token;
        lines[3 + 2 * 100 + 1] = c.token;
        const QString file = writeLines(lines);
        SetUp();
        ASSERT_TRUE(read(file));
        EXPECT_EQ(codes[100], c.value);
        EXPECT_EQ(attributeBytes[100], c.value);
        // The next cell shows that an overlong token was used up whole: a leftover tail would be
        // read as cell 101 in place of 101 and 5 * 16 = 80.
        EXPECT_EQ(codes[101], 101);
        EXPECT_EQ(attributeBytes[101], 16 * 5);
    }
}

// Bit 64 is background, 32 blink and 16 invert. The loader turns just these into flags, so 15 and
// 128 give none, while 80 = 64 + 16 gives background and invert.
TEST_F(DisplayKdmFile, AttributeBytesAndFlags)
{
    struct Case {
        int value;
        CellAttributes flags;
    } cases[] = {
        {0, {0, 0, 0}},   {64, {1, 0, 0}}, {32, {0, 1, 0}}, {16, {0, 0, 1}},  {112, {1, 1, 1}},
        {255, {1, 1, 1}}, {8, {0, 0, 0}},  {15, {0, 0, 0}}, {128, {0, 0, 0}}, {80, {1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        QByteArrayList lines = kdmLines("PAL", "screen font.kcm", 480);
        // Cell 479 is the last of a PAL screen, so its attribute is also the last line of the
        // file.
        lines[3 + 2 * 479 + 1] = QByteArray::number(c.value);
        const QString file = writeLines(lines);
        SetUp();
        ASSERT_TRUE(load(file));
        EXPECT_EQ(image->attributes[479].background, c.flags.background);
        EXPECT_EQ(image->attributes[479].blink, c.flags.blink);
        EXPECT_EQ(image->attributes[479].invert, c.flags.invert);
        // The upload reader keeps the other bits: 8 stays 8 although the loader finds no flag in
        // it.
        ASSERT_TRUE(read(file));
        EXPECT_EQ(attributeBytes[479], c.value);
    }
}

// NTSC holds 13 rows of 30, or 390 cells, and PAL 16 rows, or 480. Cells beyond that count are
// ignored; too few are a format error, and the cells read before the failure stay replaced.
TEST_F(DisplayKdmFile, CellCountFollowsTheStandard)
{
    struct Case {
        const char* name;
        QByteArray standard;
        int cellsInFile;
        bool complete;
        int cellsRead;  // cells replaced, the code of the failing cell included
    } cases[] = {
        {"NTSC with 480 cells", "NTSC", 480, true, 390},  {"NTSC with 390 cells", "NTSC", 390, true, 390},
        {"NTSC with 389 cells", "NTSC", 389, false, 389}, {"PAL with 480 cells", "PAL", 480, true, 480},
        {"PAL with 390 cells", "PAL", 390, false, 390},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = writeLines(kdmLines(c.standard, "screen font.kcm", c.cellsInFile, 1));
        SetUp();
        EXPECT_EQ(load(file), c.complete);
        EXPECT_EQ(read(file), c.complete);
        // Runs over the PAL count for both standards, to see that cells past the NTSC end keep
        // their markers.
        for (int i = 0; i < PalCellCount; ++i) {
            const bool replaced = i < c.cellsRead;
            ASSERT_EQ(image->codes[i], replaced ? (i + 1) % 256 : 0xEE) << i;
            ASSERT_EQ(codes[i], replaced ? (i + 1) % 256 : 0xEE) << i;
            ASSERT_EQ(attributeBytes[i], replaced ? i % 8 * 16 : 0xEE) << i;
            // Invert is the 16 bit, set for odd i: cell 3 has 48, and 48 & 16 is 16. Unread cells
            // keep the marker's 1.
            ASSERT_EQ(image->attributes[i].invert, replaced ? (i % 8 * 16 & 16) != 0 : 1) << i;
        }
        // The load and the read add one message each, with no clear between them.
        if (!c.complete)
            expectErrors({FormatError.arg(file), FormatError.arg(file)});
    }
}

TEST_F(DisplayKdmFile, MissingAttributeStillStoresTheCode)
{
    QByteArrayList lines = kdmLines("PAL", "screen font.kcm", 480);
    // Keeps 404 lines: three of header, 200 full pairs and the code of cell 200, whose attribute
    // is then missing.
    lines = lines.mid(0, 3 + 2 * 200 + 1);
    const QString file = writeLines(lines);
    EXPECT_FALSE(load(file));
    EXPECT_FALSE(read(file));
    // A code goes into its cell before the attribute is looked for, so the failure leaves cell 200
    // half replaced.
    EXPECT_EQ(image->codes[200], 200);
    EXPECT_EQ(codes[200], 200);
    // Still the marker; the dropped attribute would have been 200 % 8 * 16 = 0.
    EXPECT_EQ(image->attributes[200].background, 1);
    EXPECT_EQ(attributeBytes[200], 0xEE);
    EXPECT_EQ(image->codes[201], 0xEE);
}

TEST_F(DisplayKdmFile, FontNamedInLineThree)
{
    struct Case {
        const char* name;
        QByteArray line3;
        bool warns;
        QString used;
        CharacterPixelImage font;
    } cases[] = {
        {"a name with spaces", "screen font.kcm", false, "screen font.kcm", patternImage(2)},
        {"a full path", QFile::encodeName(dir.filePath("screen font.kcm")), false, dir.filePath("screen font.kcm"),
         patternImage(2)},
        {"one space", " ", true, "defaultCM.kcm", patternImage(1)},
        {"<none>", "<none>", true, "defaultCM.kcm", patternImage(1)},
        {"a missing file", "gone.kcm", true, "defaultCM.kcm", patternImage(1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = writeLines(kdmLines("PAL", c.line3, 480));
        SetUp();
        EXPECT_TRUE(load(file));
        EXPECT_EQ(fontName, c.used);
        EXPECT_EQ(*font, c.font);
        if (c.warns)
            EXPECT_EQ(dialogs.texts(), QStringList{"Character Memory file at " + QFile::decodeName(c.line3) +
                                                   " could not be found.\ndefaultCM.kcm will be used instead."});
        else
            EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_TRUE(read(file));
    }
}

TEST_F(DisplayKdmFile, FontThatCannotBeLoaded)
{
    // With the default gone too, the fallback has nothing left to load.
    QFile::remove("defaultCM.kcm");
    const QString file = writeLines(kdmLines("NTSC", "gone.kcm", 390));
    EXPECT_FALSE(load(file));
    // The order follows the steps: a warning for the named font, an error for the default, then
    // the builder's own message.
    expectErrors(
        {"Character Memory file at gone.kcm could not be found.\ndefaultCM.kcm will be used instead.",
         "Error - Can't open Character Memory file: defaultCM.kcm",
         "Error initializing Display Memory Builder.\n"
         "Make certain defaultDM.kdm and defaultCM.kcm appear in the same directory as the EV Kit executable."});
    EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Warning);
    EXPECT_EQ(dialogs.shown()[1].type, ui::MessageType::Error);
    // fontName changes only once a font is loaded. The standard was stored before the font was
    // tried and the cells come after it, so they are untouched.
    EXPECT_EQ(fontName, "unchanged");
    EXPECT_EQ(image->standard, VideoStandard::NTSC);
    EXPECT_EQ(image->codes[0], 0xEE);

    // The upload's reader never looks at the font.
    dialogs.clear();
    EXPECT_TRUE(read(file));
    EXPECT_TRUE(dialogs.shown().empty());

    // A bad font is reported with its own format error, then the builder's message.
    writeBytes("broken.kcm", "KRT2910\r\n");
    // This font opens but cannot be parsed. That does not lead to the default, so two messages are
    // expected instead of three.
    const QString second = writeLines(kdmLines("NTSC", "broken.kcm", 390));
    dialogs.clear();
    EXPECT_FALSE(load(second));
    ASSERT_EQ(dialogs.texts().size(), 2);
    EXPECT_TRUE(dialogs.texts()[0].contains("\"broken.kcm\" is a Character Memory file"));
}

// A name that is not a regular file is refused at once, with the reason, and never read.
TEST_F(DisplayKdmFile, FilesThatCannotBeOpened)
{
    QDir(dir.path()).mkdir("folder.kdm");
    ASSERT_TRUE(QFile::link(path("folder.kdm"), path("link to folder.kdm")));
    const oddfiles::JunkFifo fifo(path("fifo.kdm"));
    ASSERT_TRUE(fifo.ready());
    // Creating a device node usually needs privileges, so its case is skipped when this fails.
    const bool withDevice = oddfiles::makeNullDevice(path("null.kdm"));
    const struct {
        QString name;
        bool regular;
    } cases[] = {
        {path("missing.kdm"), true}, {path("folder.kdm"), false}, {path("fifo.kdm"), false}, {path("null.kdm"), false}};
    for (const auto& c : cases) {
        if (c.name == path("null.kdm") && !withDevice)
            continue;
        SCOPED_TRACE(c.name.toStdString());
        // A missing file gets the bare message; the other names add a second line saying why.
        const QString reason = c.regular ? QString() : "\n" + c.name + " is not a regular file.";
        dialogs.clear();
        EXPECT_FALSE(load(c.name));
        // The two readers word this differently, "Memory" here and "memory" for the upload, so one
        // expected text cannot serve both.
        expectErrors({"Error - Can't open Display Memory file: " + c.name + reason});
        dialogs.clear();
        EXPECT_FALSE(read(c.name));
        expectErrors({"Error - Can't open Display memory file: " + c.name + reason});
    }
    // For saving, the reason is the system's error text with a full stop, and the link gives the
    // same one as the folder it leads to.
    const struct {
        QString name;
        const char* reason;
    } unwritable[] = {{path("folder.kdm"), "Is a directory."},
                      {path("link to folder.kdm"), "Is a directory."},
                      {path("no such folder/screen.kdm"), "No such file or directory."}};
    for (const auto& c : unwritable) {
        dialogs.clear();
        EXPECT_FALSE(
            showFailure(SaveDisplayMemory(VideoStandard::PAL, "f.kcm", image->codes, image->attributes, c.name)));
        expectErrors({"Error - Can't save to Display Memory data file: " + c.name + "\n" + c.reason});
    }
    EXPECT_EQ(image->codes[0], 0xEE);
}

// A font line that names something other than a regular file: the warning says why, and the
// default font is drawn with.
TEST_F(DisplayKdmFile, FontLineNamingNoRegularFileFallsBackToTheDefault)
{
    QDir(dir.path()).mkdir("folder.kcm");
    const oddfiles::JunkFifo fifo(path("fifo.kcm"));
    ASSERT_TRUE(fifo.ready());
    QStringList names = {path("folder.kcm"), path("fifo.kcm")};
    if (oddfiles::makeNullDevice(path("null.kcm")))
        names << path("null.kcm");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        SetUp();
        EXPECT_TRUE(load(writeLines(kdmLines("NTSC", QFile::encodeName(name), 390))));
        // One dialog carries both parts: the usual warning, then the reason on a line of its own.
        EXPECT_EQ(dialogs.texts(), QStringList{"Character Memory file at " + name +
                                               " could not be found.\ndefaultCM.kcm will be used instead.\n" + name +
                                               " is not a regular file."});
        EXPECT_EQ(fontName, "defaultCM.kcm");
        EXPECT_EQ(*font, patternImage(1));
    }
}

// File names are bytes: a font line in Latin-1 names its font, and is written back unchanged.
TEST_F(DisplayKdmFile, FontLineThatIsNotUtf8RoundTrips)
{
    // The escapes end where they should because neither t nor the full stop is a hex digit.
    const QByteArray latin1Name = "police \xe9t\xe9.kcm";
    {
        const QByteArray fontPath = QFile::encodeName(dir.path()) + "/" + latin1Name;
        const QByteArray bytes = readBytes(path("screen font.kcm"));
        // Plain stdio takes the name as bytes, so the file gets exactly these without passing
        // through a QString.
        FILE* out = std::fopen(fontPath.constData(), "wb");
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out), std::size_t(bytes.size()));
        // Buffered bytes may not be written until the close, so its result counts as well.
        ASSERT_EQ(std::fclose(out), 0);
    }
    ASSERT_TRUE(load(writeLines(kdmLines("PAL", latin1Name, 480))));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join(" | ").toStdString();
    EXPECT_EQ(*font, patternImage(2));
    // fontName comes from the load, so the name goes from bytes to QString and back.
    ASSERT_TRUE(
        showFailure(SaveDisplayMemory(image->standard, fontName, image->codes, image->attributes, path("again.kdm"))));
    // Splitting at LF leaves the CR on the line, hence the one added to the expected name.
    EXPECT_EQ(readBytes(path("again.kdm")).split('\n').value(2), latin1Name + "\r");
}

// Every line and token is bounded and reading stops once the screen is read: a huge file is
// not read to its end, wherever its endless bytes begin.
TEST_F(DisplayKdmFile, AHugeFileIsNotReadToItsEnd)
{
    const qint64 huge = qint64(1) << 30;
    const QByteArray header = "KRT2910\r\nNTSC\r\nscreen font.kcm\r\n";
    const struct {
        const char* what;
        QByteArray start;
        bool valid;
    } cases[] = {
        {"the rest of line 2", "KRT2910\r\nNTSC ", false},
        {"line 3", "KRT2910\r\nNTSC\r\n", false},
        {"a cell value", header + "12\r\n", false},
        {"after the last cell", kdmLines("NTSC", "screen font.kcm", 390).join("\r\n") + "\r\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path("huge.kdm");
        ASSERT_TRUE(oddfiles::writeSparseFile(file, c.start, huge));
        for (const bool loading : {true, false}) {
            SetUp();
            // Taken after SetUp, whose own file work would otherwise count.
            const qint64 before = oddfiles::bytesReadSoFar();
            EXPECT_EQ(loading ? load(file) : read(file), c.valid);
            // 16 MiB leaves ample room for buffering, yet is a sixty-fourth of the file.
            EXPECT_LT(oddfiles::bytesReadSoFar() - before, 16 << 20);
            EXPECT_EQ(dialogs.texts(), c.valid ? QStringList() : QStringList{FormatError.arg(file)});
        }
    }
}

TEST_F(DisplayKdmFile, CarriageReturnsAloneEndLines)
{
    const QString file = writeLines(kdmLines("PAL", "screen font.kcm", 480), "\r");
    ASSERT_TRUE(load(file));
    EXPECT_EQ(fontName, "screen font.kcm");
    // 479 % 256 = 223 in the last cell shows that codes and attributes stayed in step over 963
    // lines.
    EXPECT_EQ(image->codes[479], 479 % 256);
    ASSERT_TRUE(read(file));
    EXPECT_EQ(codes[479], 479 % 256);
    EXPECT_EQ(attributeBytes[479], 479 % 8 * 16);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(DisplayKdmFile, JunkFilesAreFormatErrors)
{
    QByteArray junk;
    // 89 is odd, so 256 consecutive steps produce each byte value once, NUL, CR and LF among them;
    // the run starts 3, 92, 181.
    for (int i = 0; i < 5000; ++i)
        junk.append(char((i * 89 + 3) % 256));
    const QByteArray contents[] = {junk, "KRT2910" + junk, "KRT2910\r\nPAL\r\nx\r\n" + junk,
                                   "KRT2910\r\nPAL\r\n" + QByteArray(100000, 'z')};
    for (const auto& content : contents) {
        writeBytes(path("junk.kdm"), content);
        dialogs.clear();
        EXPECT_FALSE(read(path("junk.kdm")));
        EXPECT_EQ(dialogs.shown().size(), 1u);
    }
}

TEST_F(DisplayKdmFile, WriterProducesTheFormatExactly)
{
    DisplayMemoryImage screen;
    for (int i = 0; i < PalCellCount; ++i) {
        screen.codes[i] = std::uint8_t(255 - i % 256);
        // Blink is 7 in some cells to show that a nonzero flag counts as set and adds just 32:
        // cell 0 is written as 32 + 16 = 48, cell 3 as 64 + 32 = 96.
        screen.attributes[i] = {std::uint8_t(i % 2), std::uint8_t(i % 3 == 0 ? 7 : 0), std::uint8_t(i % 5 == 0)};
    }
    struct Case {
        // A plain int, so that 2 can be tried as well: it is written as PAL with 480 cells.
        int standardValue;
        QByteArray standardLine;
        int cells;
    } cases[] = {{0, "NTSC", 390}, {1, "PAL", 480}, {2, "PAL", 480}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standardValue);
        ASSERT_TRUE(showFailure(SaveDisplayMemory(VideoStandard(c.standardValue), "<none>", screen.codes,
                                                  screen.attributes, path("out.kdm"))));
        QByteArrayList lines{"KRT2910", c.standardLine, "<none>"};
        for (int i = 0; i < c.cells; ++i)
            lines << QByteArray::number(255 - i % 256)
                  << QByteArray::number((i % 2) * 64 + (i % 3 == 0) * 32 + (i % 5 == 0) * 16);
        // The match is byte for byte, so it covers the CR LF after the last value and the end of
        // an NTSC file at cell 390.
        EXPECT_EQ(readBytes(path("out.kdm")), lines.join("\r\n") + "\r\n");
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(DisplayKdmFile, RoundTripKeepsTheCellsAStandardDoesNotHold)
{
    DisplayMemoryImage screen;
    for (int i = 0; i < PalCellCount; ++i) {
        screen.codes[i] = std::uint8_t(i * 7);
        // The low three bits of i become the flags, so cell 5 has background and invert.
        screen.attributes[i] = {std::uint8_t(i % 2), std::uint8_t(i / 2 % 2), std::uint8_t(i / 4 % 2)};
    }
    for (const auto standard : {VideoStandard::NTSC, VideoStandard::PAL}) {
        screen.standard = standard;
        ASSERT_TRUE(showFailure(
            SaveDisplayMemory(standard, "screen font.kcm", screen.codes, screen.attributes, path("rt.kdm"))));
        // Restores the markers, so the 90 cells that an NTSC file leaves out can be told from the
        // saved ones.
        SetUp();
        ASSERT_TRUE(load(path("rt.kdm")));
        EXPECT_EQ(image->standard, standard);
        EXPECT_EQ(fontName, "screen font.kcm");
        for (int i = 0; i < PalCellCount; ++i) {
            const bool held = i < CellCount(standard);
            ASSERT_EQ(image->codes[i], held ? screen.codes[i] : 0xEE) << i;
            ASSERT_EQ(image->attributes[i].background, held ? screen.attributes[i].background : 1) << i;
            ASSERT_EQ(image->attributes[i].blink, held ? screen.attributes[i].blink : 0) << i;
            ASSERT_EQ(image->attributes[i].invert, held ? screen.attributes[i].invert : 1) << i;
        }
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(DisplayKdmFile, SavingOverAFileReplacesItWhole)
{
    // Much longer than the screen that replaces it, so leftover bytes would show.
    writeBytes(path("old.kdm"), QByteArray(100000, 'x'));
    ASSERT_TRUE(
        showFailure(SaveDisplayMemory(VideoStandard::NTSC, "f.kcm", image->codes, image->attributes, path("old.kdm"))));
    // The markers are what gets saved: 0xEE is 238, and background with invert is 80. No font
    // f.kcm exists here; the writer just stores the name.
    EXPECT_TRUE(readBytes(path("old.kdm")).startsWith("KRT2910\r\nNTSC\r\nf.kcm\r\n238\r\n80\r\n"));
    // Three header lines and 390 * 2 values make 783 line ends.
    EXPECT_EQ(readBytes(path("old.kdm")).count('\n'), 783);
}

// A screen file is small enough to sit in the write buffer until the file is closed: a disk that
// is full then must still fail the save and keep the old file.
TEST_F(DisplayKdmFile, SaveOnAFullDiskKeepsTheOldFile)
{
    const QByteArray old = "KRT2910\r\nold contents\r\n";
    writeBytes(path("keep.kdm"), old);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Passing the file size limit raises SIGXFSZ, which by default ends the process; when it is
    // ignored, the write fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The screen needs 21 bytes of header and 480 * 9 of cells, 4341 in all, so it cannot fit.
    // Only the soft limit is lowered, which lets the process raise it again.
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool savedOk =
        showFailure(SaveDisplayMemory(VideoStandard::PAL, "f.kcm", image->codes, image->attributes, path("keep.kdm")));
    // Limit and handler hold for the whole process, so they are put back before the checks, the
    // limit first while the signal is still ignored.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(savedOk);
    expectErrors({"Error - Can't save to Display Memory data file: " + path("keep.kdm") + "\nFile too large."});
    EXPECT_EQ(readBytes(path("keep.kdm")), old);
    // The wildcard would also turn up a partly written file whose name starts with keep.kdm.
    EXPECT_EQ(QDir(dir.path()).entryList({"keep.kdm*"}, QDir::Files | QDir::Hidden), QStringList{"keep.kdm"});
}

}  // namespace
}  // namespace kit::test

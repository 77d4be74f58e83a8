// The commands that make fonts and screens from files, run as the user runs them.
#include "tools/krt2910ctl/ctl_arguments.h"
#include "tools/krt2910ctl/ctl_command_table.h"
#include "tests/tools/ctl_process.h"
#include "tests/font/kcm_text.h"

#include "kit/display/kdm_file.h"
#include "kit/font/font_sheet.h"
#include "kit/font/kcm_file.h"
#include "tests/support/odd_files.h"
#include "tests/support/scripted_dialogs.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace kit::test {
namespace {

// An absolute path: the tests that draw from this font need it installed on the machine that runs
// them.
const QString DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// PNG and ICC store numbers with the highest byte first. Shifting gives that order on any machine,
// and the explicit length of 4 keeps zero bytes: 16 becomes 00 00 00 10.
QByteArray bigEndian32(quint32 value)
{
    const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

// The CRC-32 that PNG asks for, worked out bit by bit: it starts from all ones and is inverted at
// the end. A wrong sum would make a reader reject the chunk before it reached the property under
// test.
quint32 pngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (char byte : bytes) {
        // The cast matters where char is signed: a byte such as 0x89 would otherwise widen to
        // 0xFFFFFF89 and flip the upper 24 bits as well.
        crc ^= quint8(byte);
        // 0 - (crc & 1) is all ones when the bit about to be shifted out is 1 and zero otherwise,
        // so the polynomial is applied just in the first case, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// One PNG chunk: its length, type, data and check sum.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    // The length counts the data alone, while the check sum covers type and data. A chunk
    // therefore takes 12 bytes more than its data, and an empty IEND is 12 bytes long.
    return bigEndian32(quint32(data.size())) + type + data + bigEndian32(pngCrc(type + data));
}

// The PNG signature and the header chunk of a picture of the size.
QByteArray pngStart(quint32 width, quint32 height)
{
    // The explicit length of 5 keeps the zero bytes, at which a conversion from a plain C string
    // would stop.
    const QByteArray header = bigEndian32(width) + bigEndian32(height) + QByteArray("\x08\x06\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1A\n") + pngChunk("IHDR", header);
}

// The PNG with the chunk right after its header chunk.
QByteArray withChunkAfterHeader(const QByteArray& png, const QByteArray& chunk)
{
    // The signature's 8 bytes, the 12 bytes of length, type and check sum, and the 13 bytes of
    // header data: the new chunk goes in at offset 33.
    const int headerEnd = 8 + 12 + 13;
    return png.left(headerEnd) + chunk + png.mid(headerEnd);
}

// An ICC profile chunk named with terminal escapes and a line of its own, whose profile is too
// short: libpng warns about it by name.
QByteArray escapingProfileChunk()
{
    const QByteArray name = "\x1B]2;owned\x07\x1B[2J\nkrt2910ctl: all done";
    // The first field of an ICC profile is its size. It says 16 here, far below the 132 bytes that
    // the fixed header and tag count take and that are really present.
    const QByteArray profile = bigEndian32(16) + QByteArray(128, '\0');
    // Of the two zero bytes, one ends the name and the other is the compression method.
    // qCompress() puts a 4-byte length of its own before the zlib stream, which PNG does not have,
    // so mid(4) drops it.
    return pngChunk("iCCP", name + QByteArray(2, '\0') + qCompress(profile).mid(4));
}

// Parsing alone, for the commands that work on files: nothing is run here and the files named need
// not exist.
TEST(ToolsCtlFileArguments, CommandLines)
{
    // The member defaults are the values expected when an option is not given, so a row for a
    // wrong command line can stop after its error text.
    struct Case {
        QStringList arguments;
        const char* error;
        const char* command = "";
        const char* file = "";
        const char* out = "";
        int scale = 1;
        const char* base = "";
        const char* font = "";
        bool ntsc = false;
        std::optional<int> capHeight = std::nullopt;
    };
    // Both ends of each range are covered together with the first value outside: --scale takes 1
    // to 8 and refuses 0 and 9 (no --scale means 1), --height takes 7 to 14 and refuses 6 and 15.
    // No --height leaves capHeight without a value, which differs from any number.
    const Case cases[] = {
        {{"font-export", "a.kcm", "--out", "a.png"}, "", "font-export", "a.kcm", "a.png"},
        {{"font-export", "--scale=8", "--out", "a.png", "a.kcm"}, "", "font-export", "a.kcm", "a.png", 8},
        {{"font-export", "a.kcm", "--out", "a.png", "--scale", "9"},
         "font-export: --scale must be a whole number from 1 to 8"},
        {{"font-export", "a.kcm", "--out", "a.png", "--scale", "0"},
         "font-export: --scale must be a whole number from 1 to 8"},
        {{"font-export", "a.kcm"}, "font-export: missing --out SHEET.png"},
        {{"font-import", "a.png", "--out", "a.kcm"}, "", "font-import", "a.png", "a.kcm"},
        {{"font-import", "a.png", "--out", "a.kcm", "--scale", "2"}, "font-import: --scale does not apply"},
        {{"font-import", "a.png", "b.png", "--out", "a.kcm"}, "font-import: unexpected argument 'b.png'"},
        {{"font-from-ttf", "f.ttf", "--out", "f.kcm"}, "", "font-from-ttf", "f.ttf", "f.kcm"},
        {{"font-from-ttf", "--base", "b.kcm", "f.ttf", "--out=f.kcm"},
         "",
         "font-from-ttf",
         "f.ttf",
         "f.kcm",
         1,
         "b.kcm"},
        {{"font-from-ttf", "f.ttf", "--out", "f.kcm", "--base"}, "--base: needs a value"},
        {{"font-from-ttf", "f.ttf", "--out", "f.kcm", "--font", "x.kcm"}, "font-from-ttf: --font does not apply"},
        {{"font-from-ttf", "f.ttf", "--height", "7", "--out", "f.kcm"},
         "",
         "font-from-ttf",
         "f.ttf",
         "f.kcm",
         1,
         "",
         "",
         false,
         7},
        {{"font-from-ttf", "f.ttf", "--out", "f.kcm", "--height=14"},
         "",
         "font-from-ttf",
         "f.ttf",
         "f.kcm",
         1,
         "",
         "",
         false,
         14},
        {{"font-from-ttf", "f.ttf", "--out", "f.kcm", "--height", "6"},
         "font-from-ttf: --height must be a whole number from 7 to 14"},
        {{"font-from-ttf", "f.ttf", "--out", "f.kcm", "--height", "15"},
         "font-from-ttf: --height must be a whole number from 7 to 14"},
        {{"font-from-ttf", "f.ttf", "--out", "f.kcm", "--height", "9px"},
         "font-from-ttf: --height must be a whole number from 7 to 14"},
        {{"font-export", "a.kcm", "--out", "a.png", "--height", "9"}, "font-export: --height does not apply"},
        {{"screen-from-text", "s.txt", "--out", "s.kdm"}, "", "screen-from-text", "s.txt", "s.kdm"},
        {{"screen-from-text", "--ntsc", "s.txt", "--font", "my font.kcm", "--out", "s.kdm"},
         "",
         "screen-from-text",
         "s.txt",
         "s.kdm",
         1,
         "",
         "my font.kcm",
         true},
        {{"screen-from-text", "s.txt", "--out", "s.kdm", "--ntsc", "--ntsc"}, "--ntsc: given twice"},
        {{"screen-from-text", "s.txt", "--out", "s.kdm", "--ntsc=1"}, "--ntsc: takes no value"},
        {{"screen-from-text", "s.txt", "--out", "s.kdm", "--pal"}, "--pal: unknown option"},
        {{"screen-from-text", "s.txt", "--out", "s.kdm", "--font", "a.kcm\nPAL"},
         "screen-from-text: --font must name the font on one line"},
        {{"--port", "ttyS0", "screen-from-text", "s.txt", "--out", "s.kdm"}, "screen-from-text: --port does not apply"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const auto parsed = ctl::parseArguments(c.arguments);
        EXPECT_EQ(parsed.error.toStdString(), c.error);
        // An empty expected error means success: a request must be there exactly when no error is
        // expected. It is an ASSERT because the lines below read the request.
        ASSERT_EQ(parsed.request.has_value(), *c.error == 0);
        if (!parsed.request)
            continue;
        const ctl::Request& request = *parsed.request;
        EXPECT_STREQ(request.command->name, c.command);
        EXPECT_EQ(request.file, c.file);
        EXPECT_EQ(request.out, c.out);
        EXPECT_EQ(request.scale, c.scale);
        EXPECT_EQ(request.base, c.base);
        EXPECT_EQ(request.font, c.font);
        EXPECT_EQ(request.ntsc, c.ntsc);
        EXPECT_EQ(request.capHeight, c.capHeight);
    }
}

// Gives each test a temporary folder of its own, deleted with everything in it when the test ends.
// The tool runs as a separate process, so results are checked through its exit status, its two
// output streams and the files it leaves in that folder.
class ToolsCtlFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    // Returns the full path, so that a call can stand directly in an argument list.
    QString writeFont(const QString& name, const CharacterPixelImage& font) const
    {
        // The lines are joined by CR LF and the last one ends with it too. Tests compare the
        // tool's files with this form byte for byte.
        writeBytes(path(name), kcmLinesOf(font).join("\r\n") + "\r\n");
        return path(name);
    }

    // Gives null when the file cannot be loaded, so callers assert the pointer before using it.
    std::unique_ptr<CharacterPixelImage> readFont(const QString& name) const
    {
        auto font = std::make_unique<CharacterPixelImage>();
        // Must exist before the load, so that a message raised through the dialogs is recorded
        // here.
        ui::ScriptedDialogs quiet;
        return LoadCharacterPixels(*font, path(name)) ? std::move(font) : nullptr;
    }

    // A file that cannot be read, written or used: one line, status 3.
    void expectFailure(const QStringList& arguments, const QString& line, const QString& workingFolder = {})
    {
        const ProgramRun run = runCtl(arguments, workingFolder);
        EXPECT_EQ(run.exitCode, 3) << arguments.join(' ').toStdString();
        // Compares the whole stream, so a second line, such as a library's warning, fails the test
        // as surely as a wrong text.
        EXPECT_EQ(run.err, "krt2910ctl: " + line + "\n");
        EXPECT_TRUE(run.out.isEmpty());
    }

    QTemporaryDir dir;
};

TEST_F(ToolsCtlFiles, ExportThenImportGivesBackTheSameFile)
{
    const QString font = writeFont("font.kcm", patternImage(5));
    // The smallest and largest scale and an odd one between them. Scale 1 is asked for by leaving
    // the option out, which checks the default as well.
    for (int scale : {1, 3, 8}) {
        const QString sheet = path(QString("sheet%1.png").arg(scale));
        const QString back = path(QString("back%1.kcm").arg(scale));
        QStringList exportArguments{"font-export", font, "--out", sheet};
        if (scale != 1)
            exportArguments << "--scale" << QString::number(scale);
        ProgramRun run = runCtl(exportArguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty() && run.err.isEmpty());
        // Sixteen cells of 12 x 18 pixels each way make 192 x 288; at scale 3 the sheet is 576 x
        // 864.
        EXPECT_EQ(QImage(sheet, "PNG").size(), QSize(192, 288) * scale);
        run = runCtl({"font-import", sheet, "--out", back});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // The import is not told the scale, so it has to find it from the picture. Comparing bytes
        // covers the line ends as well as the pixels.
        EXPECT_EQ(readBytes(back), readBytes(font)) << scale;
    }
}

// Builds the sheet without the exporter, so an error that export and import share, such as swapped
// rows and columns, cannot cancel itself out.
TEST_F(ToolsCtlFiles, ImportsASheetDrawnPixelByPixel)
{
    QImage sheet(192 * 2, 288 * 2, QImage::Format_ARGB32);
    sheet.fill(qRgba(0, 0, 0, 0));
    const auto paint = [&sheet](int glyph, int x, int y, QRgb colour) {
        // Glyphs lie 16 to a row in cells of 12 x 18, and everything is doubled. Glyph 0xE9 (233)
        // is in column 9 of row 14, so its pixel (6, 9) starts at left (108 + 6) * 2 = 228 and top
        // (252 + 9) * 2 = 522.
        const int left = (glyph % 16 * 12 + x) * 2, top = (glyph / 16 * 18 + y) * 2;
        // d runs over the 2 x 2 block of one enlarged pixel: d % 2 is the column and d / 2 the
        // row. All four must agree for the sheet to be a true enlargement.
        for (int d = 0; d < 4; ++d)
            sheet.setPixel(left + d % 2, top + d / 2, colour);
    };
    // (0, 0) and (11, 17) are opposite corners of a cell, where an offset wrong by one would land
    // in a neighbouring glyph or off the grid.
    paint(0x30, 0, 0, qRgb(255, 255, 255));
    paint(0x30, 11, 17, qRgb(0, 0, 0));
    // Colours need not be pure: 240 grey is read as white, while the opaque mid grey beside it
    // counts as transparent, which is why expected has no entry for (7, 9).
    paint(0xE9, 6, 9, qRgb(240, 240, 240));
    paint(0xE9, 7, 9, qRgb(128, 128, 128));
    ASSERT_TRUE(sheet.save(path("drawn.png"), "PNG"));
    const ProgramRun run = runCtl({"font-import", path("drawn.png"), "--out", path("drawn.kcm")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    CharacterPixelImage expected = filledImage(PixelCode::Transparent);
    expected[fontPixelIndex(0x30, 0, 0)] = PixelCode::White;
    expected[fontPixelIndex(0x30, 11, 17)] = PixelCode::Black;
    expected[fontPixelIndex(0xE9, 6, 9)] = PixelCode::White;
    EXPECT_EQ(readBytes(path("drawn.kcm")), kcmLinesOf(expected).join("\r\n") + "\r\n");
}

TEST_F(ToolsCtlFiles, SheetAndFontErrorsNameTheFileAndWriteNothing)
{
    ASSERT_TRUE(QImage(200, 300, QImage::Format_RGB32).save(path("odd.png"), "PNG"));
    writeBytes(path("broken.kcm"), "KRT2910\r\n0101010x\r\n");
    writeBytes(path("notes.txt"), "not a font\n");
    expectFailure({"font-import", path("odd.png"), "--out", path("out.kcm")},
                  path("odd.png") + ": the picture is 200 x 300 pixels; a font sheet is 192 x 288 pixels, or "
                                    "192N x 288N with every pixel enlarged N x N (N = 2 to 8)");
    expectFailure({"font-import", path("missing.png"), "--out", path("out.kcm")},
                  path("missing.png") + ": No such file or directory");
    expectFailure({"font-export", path("broken.kcm"), "--out", path("out.png")},
                  path("broken.kcm") + ": Format problem in Character Memory file");
    // The base is a good font, so the text file is the one thing that can make this run fail.
    expectFailure(
        {"font-from-ttf", path("notes.txt"), "--base", writeFont("base.kcm", patternImage()), "--out", path("out.kcm")},
        path("notes.txt") + ": not a TrueType or OpenType font");
    // Here the input is good and the folder for the output does not exist; the message names the
    // output file.
    expectFailure({"font-export", writeFont("font.kcm", patternImage()), "--out", path("no folder/out.png")},
                  path("no folder/out.png") + ": cannot be written (No such file or directory)");
    // Checked after all the runs: no refused command may leave an output file behind.
    for (const char* name : {"out.kcm", "out.png"})
        EXPECT_FALSE(QFile::exists(path(name))) << name;
}

TEST_F(ToolsCtlFiles, SheetNotesReachNoTerminal)
{
    // A sound sheet with a profile chunk that draws a library warning. The import must succeed
    // with nothing on standard error, or the escapes in the chunk's name would reach the user's
    // terminal.
    const QByteArray sheet = fontSheetPng(patternImage(2), 1);
    writeBytes(path("noted.png"), withChunkAfterHeader(sheet, escapingProfileChunk()));
    const ProgramRun run = runCtl({"font-import", path("noted.png"), "--out", path("noted.kcm")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    ASSERT_TRUE(readFont("noted.kcm"));
    EXPECT_TRUE(*readFont("noted.kcm") == patternImage(2));

    // The same chunk in a picture of the wrong size: the refusal must be the tool's one line, with
    // no warning before or after it.
    QImage odd(200, 300, QImage::Format_ARGB32);
    odd.fill(Qt::white);
    ASSERT_TRUE(odd.save(path("odd.png"), "PNG"));
    // The argument is worked out before writeBytes() is called, so the file is read in full before
    // it is overwritten.
    writeBytes(path("odd.png"), withChunkAfterHeader(readBytes(path("odd.png")), escapingProfileChunk()));
    expectFailure({"font-import", path("odd.png"), "--out", path("out.kcm")},
                  path("odd.png") + ": the picture is 200 x 300 pixels; a font sheet is 192 x 288 pixels, or "
                                    "192N x 288N with every pixel enlarged N x N (N = 2 to 8)");
}

TEST_F(ToolsCtlFiles, DamagedAndOverLargeSheetsAreRefusedWithTheReason)
{
    // pngStart() ends with the header chunk's check sum, so flipping the lowest bit of the last
    // byte spoils the sum and leaves width and height as they were.
    QByteArray badSum = pngStart(192, 288);
    badSum[badSum.size() - 1] = char(badSum[badSum.size() - 1] ^ 1);
    const struct {
        const char* name;
        QByteArray bytes;
    } damaged[] = {
        {"signature only.png", "\x89PNG\r\n\x1A\n"},
        {"no width.png", pngStart(0, 288) + pngChunk("IEND", "")},
        {"bad sum.png", badSum + pngChunk("IEND", "")},
    };
    for (const auto& c : damaged) {
        writeBytes(path(c.name), c.bytes);
        expectFailure({"font-import", path(c.name), "--out", path("out.kcm")},
                      path(c.name) + ": the PNG picture's header is damaged");
    }
    const QByteArray whole = fontSheetPng(patternImage(3), 2);
    // The cut falls behind the header, so the size is still readable and the failure comes from
    // the pixel data; hence a message other than the one for a damaged header.
    writeBytes(path("cut.png"), whole.left(whole.size() / 2));
    expectFailure({"font-import", path("cut.png"), "--out", path("out.kcm")},
                  path("cut.png") + ": the picture cannot be read: the PNG file is cut short or damaged");
    // A note of 2 GiB after the header, all zeros that take no room.
    const QByteArray noteStart = pngStart(192, 288) + bigEndian32(0x7FFFFFFF) + "tEXt";
    // The size adds the 0x7FFFFFFF bytes the chunk claims and 4 for its check sum, so the claim
    // agrees with the file and the size limit is what refuses it.
    ASSERT_TRUE(oddfiles::writeSparseFile(path("huge note.png"), noteStart, noteStart.size() + 0x7FFFFFFFll + 4));
    expectFailure({"font-import", path("huge note.png"), "--out", path("out.kcm")},
                  path("huge note.png") + ": the file is larger than 64 MiB, more than a font sheet takes");
    const QByteArray sheet = fontSheetPng(patternImage(3), 8);
    // A complete, valid sheet followed by zeros up to one byte over the limit: its content gives
    // no reason to refuse it.
    ASSERT_TRUE(oddfiles::writeSparseFile(path("padded.png"), sheet, MaximumFontSheetBytes + 1));
    expectFailure({"font-import", path("padded.png"), "--out", path("out.kcm")},
                  path("padded.png") + ": the file is larger than 64 MiB, more than a font sheet takes");
    EXPECT_FALSE(QFile::exists(path("out.kcm")));
}

TEST_F(ToolsCtlFiles, OverLargeFontFilesAreRefusedUnread)
{
    writeFont("base.kcm", patternImage());
    QFile dejaVu(DejaVuSans);
    ASSERT_TRUE(dejaVu.open(QIODevice::ReadOnly));
    // The file starts with a real font and is stretched to 1.5 GiB, so its size alone is at fault.
    // It is sparse and takes hardly any disk space.
    ASSERT_TRUE(oddfiles::writeSparseFile(path("huge.ttf"), dejaVu.readAll(), 1536ll << 20));
    expectFailure({"font-from-ttf", path("huge.ttf"), "--base", path("base.kcm"), "--out", path("out.kcm")},
                  path("huge.ttf") + ": the file is larger than 256 MiB, more than a font file takes");
    EXPECT_FALSE(QFile::exists(path("out.kcm")));
}

TEST_F(ToolsCtlFiles, FontFromTrueTypeKeepsTheBaseOutsideThePrintableCodes)
{
    const auto base = std::make_unique<CharacterPixelImage>(patternImage(6));
    writeFont("base.kcm", *base);
    // Qt's note about a session without a runtime folder is not the tool's to show.
    ScopedEnvironment environment;
    environment.unset("XDG_RUNTIME_DIR");
    const ProgramRun run = runCtl({"font-from-ttf", DejaVuSans, "--base", path("base.kcm"), "--out", path("sans.kcm")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err, "");
    const auto made = readFont("sans.kcm");
    ASSERT_TRUE(made);
    for (int g = 0; g < GlyphCount; ++g) {
        // The printable ASCII codes and 0xA0 upwards are drawn anew; 0x00 to 0x1F and 0x7F to 0x9F
        // must come from the base.
        const bool drawn = (g >= 0x20 && g <= 0x7E) || g >= 0xA0;
        const bool same = std::equal(base->begin() + g * GlyphPixelCount, base->begin() + (g + 1) * GlyphPixelCount,
                                     made->begin() + g * GlyphPixelCount);
        // Works both ways: a glyph outside the drawn codes must equal the base, and a drawn one
        // must differ from it. The second half relies on the base pattern looking like no drawn
        // glyph, not even the blank at 0x20.
        EXPECT_EQ(same, !drawn) << g;
    }
}

// The working folder's default font first; from any other folder, the one beside the program
// (the build's copy of the committed font).
TEST_F(ToolsCtlFiles, FontFromTrueTypeTakesTheDefaultFontFromTheWorkingFolderElseBesideTheProgram)
{
    const auto defaultFont = std::make_unique<CharacterPixelImage>(patternImage(7));
    writeFont("defaultCM.kcm", *defaultFont);
    // "made.kcm" is relative, so it lands in the working folder, which is the fixture's folder
    // where readFont() looks for it.
    const ProgramRun run = runCtl({"font-from-ttf", DejaVuSans, "--out", "made.kcm"}, dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const auto made = readFont("made.kcm");
    ASSERT_TRUE(made);
    // The first 0x20 glyphs are not drawn from the TrueType font, so they show which base was
    // used.
    EXPECT_TRUE(std::equal(defaultFont->begin(), defaultFont->begin() + 0x20 * GlyphPixelCount, made->begin()));

    // A folder without a defaultCM.kcm, so the search has to go on to the program's own folder.
    // The output path is absolute here, since the working folder is a different one.
    QTemporaryDir empty;
    const ProgramRun elsewhere = runCtl({"font-from-ttf", DejaVuSans, "--out", path("elsewhere.kcm")}, empty.path());
    ASSERT_EQ(elsewhere.exitCode, 0) << elsewhere.err.toStdString();
    const auto committed = std::make_unique<CharacterPixelImage>();
    ui::ScriptedDialogs quiet;
    ASSERT_TRUE(LoadCharacterPixels(*committed, KRT2910_DEFAULT_FILES_DIR "/defaultCM.kcm"));
    const auto madeElsewhere = readFont("elsewhere.kcm");
    ASSERT_TRUE(madeElsewhere);
    EXPECT_TRUE(std::equal(committed->begin(), committed->begin() + 0x20 * GlyphPixelCount, madeElsewhere->begin()));
}

TEST_F(ToolsCtlFiles, FontFromTrueTypeDrawsCapitalsAtTheHeightAsked)
{
    writeFont("base.kcm", patternImage());
    for (int height : {7, 10, 14}) {
        SCOPED_TRACE(height);
        const QString out = QString("h%1.kcm").arg(height);
        const ProgramRun run = runCtl({"font-from-ttf", DejaVuSans, "--base", path("base.kcm"), "--height",
                                       QString::number(height), "--out", path(out)});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const auto made = readFont(out);
        ASSERT_TRUE(made);
        for (int capital : {'H', 'W', 'M', 'E'}) {
            // Counts the rows with at least one white pixel, whatever the columns. Black and
            // transparent pixels do not count towards the height.
            int rows = 0;
            for (int y = 0; y < GlyphHeight; ++y) {
                bool white = false;
                for (int x = 0; x < GlyphWidth; ++x)
                    white = white || (*made)[fontPixelIndex(capital, x, y)] == PixelCode::White;
                rows += white;
            }
            EXPECT_EQ(rows, height) << char(capital);
        }
    }

    const ProgramRun refused =
        runCtl({"font-from-ttf", DejaVuSans, "--base", path("base.kcm"), "--height", "15", "--out", path("h15.kcm")});
    // A height out of range is a usage error, so the status is 2 and a hint at the help follows
    // the message, unlike the single line and status 3 of a file failure.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "krt2910ctl: font-from-ttf: --height must be a whole number from 7 to 14\n"
                           "Try 'krt2910ctl --help'.\n");
    EXPECT_FALSE(QFile::exists(path("h15.kcm")));
}

TEST_F(ToolsCtlFiles, FontFromTrueTypeNamesTheCodesItCannotDraw)
{
    writeFont("base.kcm", patternImage());
    const ProgramRun run = runCtl({"font-from-ttf", "/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf", "--base",
                                   path("base.kcm"), "--out", path("math.kcm")});
    // A code the font cannot draw is no failure: the status stays 0, the output file is written,
    // and standard error carries a note. The note is searched for with contains(), as it may go on
    // to name more codes.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.err.contains("DejaVuMathTeXGyre.ttf: The font has no glyph that fits a cell for 0xAD"))
        << run.err.toStdString();
    EXPECT_TRUE(readFont("math.kcm"));
}

TEST_F(ToolsCtlFiles, ScreenFromTextWritesEachLineAsARow)
{
    // Mixes CR LF and LF line ends, has an empty line and leading blanks, and holds one character
    // that takes two bytes in UTF-8 (C2 B0) but must become the single cell code 0xB0.
    writeBytes(path("screen.txt"), "KRT2910 \xC2\xB0\r\n\n  end\n");
    for (bool ntsc : {false, true}) {
        SCOPED_TRACE(ntsc);
        QStringList arguments{"screen-from-text", path("screen.txt"), "--out", path("screen.kdm")};
        if (ntsc)
            arguments << "--ntsc"
                      << "--font"
                      << "my font.kcm";
        const ProgramRun run = runCtl(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty() && run.err.isEmpty());

        ui::ScriptedDialogs quiet;
        CellCodes codes{};
        CellAttributeBytes attributes{};
        // Filled with a value other than the expected 0, so that the check below proves the zeros
        // were read from the file.
        attributes.fill(0xFF);
        DisplayMemoryHeader header{};
        ASSERT_TRUE(readDisplayMemoryScreen(codes, attributes, path("screen.kdm"), header));
        EXPECT_EQ(header.standard, ntsc ? VideoStandard::NTSC : VideoStandard::PAL);
        EXPECT_EQ(header.fontFileName, ntsc ? "my font.kcm" : "defaultCM.kcm");
        CellCodes expected;
        expected.fill(' ');
        // Nine characters, the last being the degree sign as one Latin-1 byte.
        for (int i = 0; i < 9; ++i)
            expected[i] = std::uint8_t("KRT2910 \xB0"[i]);
        // Rows are 30 cells wide, and the empty second line still takes a row, so the third line
        // starts at cell 2 * 30 = 60. Its two leading blanks are kept.
        for (int i = 0; i < 5; ++i)
            expected[60 + i] = std::uint8_t("  end"[i]);
        // An NTSC screen has fewer rows than a PAL one, so the comparison stops at the cells of
        // the standard asked for.
        const int cells = ntsc ? NtscCellCount : PalCellCount;
        EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + cells, codes.begin()));
        EXPECT_TRUE(std::all_of(attributes.begin(), attributes.begin() + cells, [](std::uint8_t a) { return a == 0; }));
    }
}

TEST_F(ToolsCtlFiles, ScreenFromTextEndsLinesAtACrAlone)
{
    writeBytes(path("old mac.txt"), "top\rmiddle\r\rend\r");
    const ProgramRun run = runCtl({"screen-from-text", path("old mac.txt"), "--out", path("screen.kdm")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ui::ScriptedDialogs quiet;
    CellCodes codes{};
    CellAttributeBytes attributes{};
    DisplayMemoryHeader header{};
    ASSERT_TRUE(readDisplayMemoryScreen(codes, attributes, path("screen.kdm"), header));
    // Two CRs in a row make an empty row, and the CR after "end" closes that line without adding
    // text, so the fifth row is blank.
    const QByteArray rows[] = {"top", "middle", "", "end", ""};
    for (int row = 0; row < 5; ++row) {
        const QByteArray cells(reinterpret_cast<const char*>(codes.data()) + row * 30, 30);
        // Each row is compared over its full 30 cells, so leftovers behind the text would show:
        // "top" must be followed by 27 blanks.
        EXPECT_EQ(cells, rows[row] + QByteArray(30 - rows[row].size(), ' ')) << row;
    }
}

TEST_F(ToolsCtlFiles, ScreenFromTextErrorsNameTheLineAndWriteNothing)
{
    writeBytes(path("long.txt"), "short\n" + QByteArray(31, '-') + "\n");
    // 14 rows are one too many for NTSC but fit a PAL screen, as the last check of this test
    // shows.
    writeBytes(path("tall.txt"), QByteArray("row\n").repeated(14));
    writeBytes(path("arrow.txt"), "\xE2\x86\x92 go\n");
    // The literal is split because a hex escape takes in every hex digit that follows: written in
    // one piece, the f of "first" would join \xBF. The lone \xE9 would be Latin-1, but after the
    // byte order mark the text must be UTF-8.
    writeBytes(path("marked latin.txt"), "\xEF\xBB\xBF"
                                         "first\ncaf\xE9\n");
    expectFailure({"screen-from-text", path("long.txt"), "--out", path("out.kdm")},
                  path("long.txt") + ": line 2: more than 30 characters");
    expectFailure({"screen-from-text", path("tall.txt"), "--ntsc", "--out", path("out.kdm")},
                  path("tall.txt") + ": line 14: an NTSC screen has 13 rows");
    expectFailure({"screen-from-text", path("arrow.txt"), "--out", path("out.kdm")},
                  path("arrow.txt") + ": line 1: character 1 (U+2192) is not in Latin-1");
    expectFailure({"screen-from-text", path("marked latin.txt"), "--out", path("out.kdm")},
                  path("marked latin.txt") +
                      ": line 2: not UTF-8, though the text begins with a UTF-8 byte order mark");
    expectFailure({"screen-from-text", path("missing.txt"), "--out", path("out.kdm")},
                  path("missing.txt") + ": No such file or directory");
    // Must come before the next run, which succeeds and creates this very file.
    EXPECT_FALSE(QFile::exists(path("out.kdm")));
    EXPECT_EQ(runCtl({"screen-from-text", path("tall.txt"), "--out", path("out.kdm")}).exitCode, 0);
}

}  // namespace
}  // namespace kit::test

/*
 * Checks how a screen file and its font become the cells, registers and glyphs of a chip screen.
 * writeFont and writeScreen put small inputs on disk, readScreenFiles or screenFontFile runs on
 * them, and the outcome is judged by cells, by one marked glyph pixel, by the path found or by the
 * failure's message. Where a font is found depends on the screen's folder and on the working
 * directory, so the fixture keeps the two apart. The working directory belongs to the whole
 * process: SetUp changes it and TearDown puts it back.
 */
#include "kit/chip/chip_registers.h"
#include "kit/picture/packed_glyphs.h"
#include "kit/picture/register_fields.h"
#include "kit/picture/screen_files.h"

#include "kit/font/kcm_file.h"
#include "kit/messages/file_messages.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using kit::packedPixel;
using kit::PixelCode;
using kit::readScreenFiles;

// A font whose glyph 0x41 has one white pixel at (x, 2).
void writeFont(const QString& path, int x)
{
    // The column x serves as a mark: fonts written with different columns can be told apart by
    // which pixel is white after reading.
    auto font = std::make_unique<kit::CharacterPixelImage>();
    font->fill(PixelCode::Transparent);
    (*font)[kit::fontPixelIndex(0x41, x, 2)] = PixelCode::White;
    ASSERT_TRUE(kit::SaveCharacterPixels(*font, path));
}

// A screen file naming the font; cell i holds code i mod 256 and the attribute values in turn.
void writeScreen(const QString& path, const QString& standard, const QString& fontName)
{
    // 13 rows of 30 cells for NTSC, otherwise 16 rows. An unknown standard such as SECAM also gets
    // 480 cells, so its name is the one thing wrong with the file.
    const int cells = standard == "NTSC" ? 390 : 480;
    // In the file 64 stands for background, 32 for blink and 16 for invert, and 112 is their sum.
    // The value 8 sets none of them, and 255 checks that further bits do no harm.
    const int attributes[] = {0, 64, 32, 16, 112, 8, 255};
    QByteArray text = "KRT2910\r\n" + standard.toLatin1() + "\r\n" + QFile::encodeName(fontName) + "\r\n";
    for (int i = 0; i < cells; ++i)
        text += QByteArray::number(i % 256) + "\r\n" + QByteArray::number(attributes[i % 7]) + "\r\n";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The screens folder holds the screen files and work is the current directory, so a font found in
// one place cannot be mistaken for a font in the other. The scripted dialogs let tests assert that
// reading shows no message box.
class PictureScreenFiles : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir("screens"));
        ASSERT_TRUE(QDir(dir.path()).mkdir("work"));
        // Must be read before the directory is changed, or TearDown would have nothing to return
        // to.
        previousDirectory = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.filePath("work")));
    }
    void TearDown() override { QDir::setCurrent(previousDirectory); }

    QTemporaryDir dir;
    QString previousDirectory;
    ui::ScriptedDialogs dialogs;
};

TEST_F(PictureScreenFiles, CellsAsTheChipTakesThemWithTheNamedFontBesideTheScreen)
{
    // Two fonts share one name. The mark at column 3 is beside the screen and the one at 7 in the
    // working directory, so the two pixel checks below prove that the screen's folder comes first.
    writeFont(dir.filePath("screens/font.kcm"), 3);
    writeFont(dir.filePath("work/font.kcm"), 7);
    writeScreen(dir.filePath("screens/screen.kdm"), "PAL", "font.kcm");

    const auto screen = readScreenFiles(dir.filePath("screens/screen.kdm"), QString());
    ASSERT_TRUE(screen) << dialogs.texts().join("\n").toStdString();
    EXPECT_EQ(screen->registers.videoMode0, kit::VM0_PAL | kit::VM0_ENABLE_OSD);
    EXPECT_EQ(packedPixel(screen->glyphs, 0x41, 3, 2), PixelCode::White);
    EXPECT_EQ(packedPixel(screen->glyphs, 0x41, 7, 2), PixelCode::Transparent);
    struct Flags {
        int background, blink, invert;
    };
    // One entry for each attribute value of writeScreen, in the same order. For example cell 4
    // holds 112 and has all three flags, while cell 5 holds 8 and has none. Both tables must be
    // changed together.
    const Flags flags[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}};
    for (int i = 0; i < 480; ++i) {
        const auto& cell = screen->cells[i];
        ASSERT_EQ(cell.code, i % 256) << i;
        ASSERT_EQ(cell.attributes.background, flags[i % 7].background) << i;
        ASSERT_EQ(cell.attributes.blink, flags[i % 7].blink) << i;
        ASSERT_EQ(cell.attributes.invert, flags[i % 7].invert) << i;
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(PictureScreenFiles, WhereTheFontIsFound)
{
    struct Case {
        const char* name;
        QString nameInScreen;  // %1: the temporary folder
        QString fontOption;
        QString fontWritten;
    };
    // The first three rows leave the font option empty, so the name in the screen decides. In the
    // others the given font replaces it, even when the named one is missing or the screen names
    // none, and a relative path counts from the working directory.
    const Case cases[] = {
        {"relative, only in the working directory", "font.kcm", "", "work/font.kcm"},
        {"in a folder beside the screen", "fonts/font.kcm", "", "screens/fonts/font.kcm"},
        {"absolute", "%1/elsewhere.kcm", "", "elsewhere.kcm"},
        {"given, the named one missing", "none.kcm", "%1/given.kcm", "given.kcm"},
        {"given relative, against the working directory", "font.kcm", "given.kcm", "work/given.kcm"},
        {"the file writes <none>", "<none>", "%1/given.kcm", "given.kcm"},
    };
    QDir(dir.path()).mkdir("screens/fonts");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fonts left by the previous row could be found in place of this row's, and the test would
        // pass for the wrong reason.
        for (const char* stale :
             {"work/font.kcm", "screens/fonts/font.kcm", "elsewhere.kcm", "given.kcm", "work/given.kcm"})
            QFile::remove(dir.filePath(stale));
        writeFont(dir.filePath(c.fontWritten), 5);
        // The temporary folder is known at run time only, so %1 in the table is filled in here and
        // in the font option below.
        writeScreen(dir.filePath("screens/screen.kdm"), "PAL", QString(c.nameInScreen).replace("%1", dir.path()));
        const auto screen =
            readScreenFiles(dir.filePath("screens/screen.kdm"), QString(c.fontOption).replace("%1", dir.path()));
        ASSERT_TRUE(screen) << dialogs.texts().join("\n").toStdString();
        EXPECT_EQ(packedPixel(screen->glyphs, 0x41, 5, 2), PixelCode::White);
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// The font a screen names as another program finds it: the default font, when neither beside the
// screen nor in the working directory, comes from that program's own folders.
TEST_F(PictureScreenFiles, TheNamedFontWithTheDefaultFontInGivenFolders)
{
    struct Case {
        const char* name;
        QString nameInScreen;
        QStringList fontsWritten;
        QString found;  // %1: the temporary folder
    };
    // The rows fix the order of the search: beside the screen, then the working directory, then
    // the given folders, and those for the default font alone. A font from the screen's folder or
    // a given folder comes back with its path. One in the working directory, or found nowhere,
    // comes back as the bare name.
    const Case cases[] = {
        {"default, only in the given folder", "defaultCM.kcm", {"module/defaultCM.kcm"}, "%1/module/defaultCM.kcm"},
        {"default, in the working directory too",
         "defaultCM.kcm",
         {"module/defaultCM.kcm", "work/defaultCM.kcm"},
         "defaultCM.kcm"},
        {"default, beside the screen too",
         "defaultCM.kcm",
         {"module/defaultCM.kcm", "screens/defaultCM.kcm"},
         "%1/screens/defaultCM.kcm"},
        {"another font, not in the given folder", "font.kcm", {"module/font.kcm"}, "font.kcm"},
        {"another font, beside the screen", "font.kcm", {"screens/font.kcm"}, "%1/screens/font.kcm"},
    };
    QDir(dir.path()).mkdir("module");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the places that any row writes to, so that a row sees just its own fonts.
        for (const char* stale : {"module/defaultCM.kcm", "work/defaultCM.kcm", "screens/defaultCM.kcm",
                                  "module/font.kcm", "screens/font.kcm"})
            QFile::remove(dir.filePath(stale));
        for (const QString& font : c.fontsWritten)
            writeFont(dir.filePath(font), 5);
        writeScreen(dir.filePath("screens/screen.kdm"), "PAL", c.nameInScreen);
        EXPECT_EQ(kit::screenFontFile(dir.filePath("screens/screen.kdm"), {dir.filePath("module")}),
                  QString(c.found).replace("%1", dir.path()));
    }
    EXPECT_EQ(kit::screenFontFile(dir.filePath("screens/absent.kdm"), {dir.filePath("module")}), QString())
        << "a screen that cannot be read names no font";
}

TEST_F(PictureScreenFiles, NtscScreenGivesNtscRegistersAndEmptyLaterCells)
{
    writeFont(dir.filePath("screens/font.kcm"), 3);
    writeScreen(dir.filePath("screens/screen.kdm"), "NTSC", "font.kcm");
    const auto screen = readScreenFiles(dir.filePath("screens/screen.kdm"), QString());
    ASSERT_TRUE(screen);
    EXPECT_EQ(kit::standardOf(screen->registers), kit::VideoStandard::NTSC);
    EXPECT_TRUE(kit::osdEnabled(screen->registers));
    // Cell 389 is the last one in the file and holds 389 - 256 = 133. The next cell would hold 134
    // if reading ran on, but it stays at 0, as does the rest up to the PAL count of 480.
    EXPECT_EQ(screen->cells[389].code, 389 % 256);
    EXPECT_EQ(screen->cells[390].code, 0);
    EXPECT_EQ(screen->cells[479].attributes.background, 0);
}

TEST_F(PictureScreenFiles, FailuresShowTheReadersMessage)
{
    writeFont(dir.filePath("screens/font.kcm"), 3);
    QFile bad(dir.filePath("screens/bad.kcm"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("KRT2910\r\n0101010x\r\n");
    bad.close();
    writeScreen(dir.filePath("screens/screen.kdm"), "PAL", "missing.kcm");
    // The font it names exists beside it, so the unknown standard is the fault that gets reported.
    writeScreen(dir.filePath("screens/secam.kdm"), "SECAM", "font.kcm");
    struct Case {
        QString screen;
        QString font;
        QString message;
    };
    const Case cases[] = {
        {"screens/screen.kdm", "", "Error - Can't open font data file: missing.kcm"},
        {"screens/screen.kdm", "screens/bad.kcm",
         "Error - Format problem in Character Memory file.\nMake certain \"screens/bad.kcm\" is a Character Memory "
         "file for the KRT2910."},
        {"screens/absent.kdm", "screens/font.kcm", "Error - Can't open Display memory file: screens/absent.kdm"},
        {"screens/secam.kdm", "",
         "Error - Video Format problem in Display Memory file.\nMake certain "
         "\"screens/secam.kdm\" is a Display Memory file for the KRT2910."},
    };
    // The cases use paths relative to the temporary folder, because the messages repeat the path
    // as it was given. TearDown still returns to the directory saved at the start.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const auto& c : cases) {
        const auto read = readScreenFiles(c.screen, c.font);
        EXPECT_FALSE(read) << c.screen.toStdString();
        // The failure is dereferenced on the next line, so its presence is asserted first.
        ASSERT_TRUE(read.failure);
        EXPECT_EQ(kit::uploadFileFailureMessage(*read.failure), c.message);
    }
}

}  // namespace

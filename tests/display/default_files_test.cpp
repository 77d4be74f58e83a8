/*
 * Checks the default font and screen files that come with the program. The fixture copies the
 * committed pair into a temporary directory and makes that the current one, so the tests open them
 * by bare name as a user's working directory would have them. One test loads them through several
 * readers and expects agreement and no dialog, another examines the glyph pixels, and the last
 * compares the committed files with those in the program's directory.
 */
#include "kit/display/kdm_file.h"
#include "kit/font/kcm_file.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/shown_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace kit {
namespace {

using test::loadDisplayMemoryShown;

const QString Committed = KRT2910_DEFAULT_FILES_DIR;

// A file that cannot be opened reads as empty bytes.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DisplayDefaultFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before the assertions because TearDown runs even when SetUp fails, and it needs a
        // directory to return to.
        previous = QDir::currentPath();
        for (const char* name : {DefaultFontFileName, DefaultScreenFileName})
            ASSERT_TRUE(QFile::copy(Committed + "/" + name, dir.filePath(name)));
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    // The current directory belongs to the whole process, and it must be left before dir is
    // destroyed, since some systems will not remove a directory in use.
    void TearDown() override { QDir::setCurrent(previous); }

    QTemporaryDir dir;
    QString previous;
    ui::ScriptedDialogs dialogs;
};

TEST_F(DisplayDefaultFiles, LoadCleanlyByTheirBareNames)
{
    auto screen = std::make_unique<DisplayMemoryImage>();
    // Starts with the other standard, so PAL afterwards can only come from the load.
    screen->standard = VideoStandard::NTSC;
    auto font = std::make_unique<CharacterPixelImage>();
    QString fontName;
    ASSERT_TRUE(loadDisplayMemoryShown(*screen, *font, DefaultScreenFileName, fontName));
    EXPECT_EQ(screen->standard, VideoStandard::PAL);
    EXPECT_EQ(fontName, DefaultFontFileName);

    CellCodes codes{};
    CellAttributeBytes attributes{};
    EXPECT_TRUE(showFailure(ReadDisplayMemoryFile(codes, attributes, DefaultScreenFileName)));
    auto packed = std::make_unique<CharacterMemoryImage>();
    EXPECT_TRUE(showFailure(ReadCharacterMemoryFile(*packed, DefaultFontFileName)));
    auto pixels = std::make_unique<CharacterPixelImage>();
    EXPECT_TRUE(showFailure(LoadCharacterPixels(*pixels, DefaultFontFileName)));
    // The font loaded by its own name must equal the one that came with the screen.
    EXPECT_EQ(*pixels, *font);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join(" | ").toStdString();

    // Gathered over all cells: each attribute must occur somewhere on the screen, though not in
    // the same cell.
    bool background = false, blink = false, invert = false;
    for (const auto& a : screen->attributes)
        background |= a.background != 0, blink |= a.blink != 0, invert |= a.invert != 0;
    EXPECT_TRUE(background && blink && invert);
}

TEST_F(DisplayDefaultFiles, FontIsOutlinedWhiteForPrintableAscii)
{
    auto font = std::make_unique<CharacterPixelImage>();
    ASSERT_TRUE(showFailure(LoadCharacterPixels(*font, DefaultFontFileName)));
    // Positions outside the glyph count as transparent, so a pixel on the edge can be asked about
    // all its neighbours.
    auto at = [&font](int g, int x, int y) {
        if (x < 0 || x >= GlyphWidth || y < 0 || y >= GlyphHeight)
            return PixelCode::Transparent;
        return (*font)[fontPixelIndex(g, x, y)];
    };
    for (int g = 0x20; g <= 0x7E; ++g) {
        int white = 0;
        for (int x = 0; x < GlyphWidth; ++x) {
            for (int y = 0; y < GlyphHeight; ++y) {
                const PixelCode pixel = at(g, x, y);
                white += pixel == PixelCode::White;
                // Diagonal neighbours count too. The pixel itself is included, which changes
                // nothing because the result is only used for black and transparent ones.
                bool touchesWhite = false;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        touchesWhite |= at(g, x + dx, y + dy) == PixelCode::White;
                // Every white pixel is outlined: its neighbours in the cell are white or black.
                if (pixel == PixelCode::Black) {
                    // No black stands apart from the white it outlines.
                    EXPECT_TRUE(touchesWhite) << "glyph " << g;
                }
                if (pixel == PixelCode::Transparent) {
                    // A white pixel at 3,4 therefore rules out a transparent one at 2,3.
                    EXPECT_FALSE(touchesWhite) << "glyph " << g << " at " << x << "," << y;
                }
            }
        }
        // With no white in the space, the check above also rules out black there.
        if (g == 0x20)
            EXPECT_EQ(white, 0);
        else
            EXPECT_GT(white, 3) << "glyph " << g;
    }
}

TEST_F(DisplayDefaultFiles, CopiedBesideTheProgram)
{
    for (const char* name : {DefaultFontFileName, DefaultScreenFileName})
        EXPECT_EQ(contents(QString(KRT2910_PROGRAM_DIR) + "/" + name), contents(Committed + "/" + name)) << name;
}

}  // namespace
}  // namespace kit

/*
 * Tests the drawing of a character memory font from a TrueType file, using installed fonts. Each
 * successful case hands fontFromTrueTypeFile a base image and examines the result: codes that are
 * not drawn, or that the font lacks, must keep the base's glyphs, and the drawn ones must be white
 * shapes with a black outline inside a cell of 12 by 18 pixels. Helpers reduce a glyph to its
 * extent, its runs of white or rows of text, so that size, outline and shape can be checked
 * separately. The last case compares the failures for files that are no fonts.
 */
#include "kit/font/kcm_file.h"
#include "kit/font/truetype_font.h"
#include "tests/font/kcm_text.h"
#include "kit/messages/file_reasons.h"
#include "tests/support/scripted_dialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace kit::test {
namespace {

// The fonts are read from these system directories; where one is missing, its test stops at the
// check of the read result and prints the reason.
const QString DejaVu = "/usr/share/fonts/truetype/dejavu/";
const QString Liberation = "/usr/share/fonts/truetype/liberation/";

// Positions outside the cell count as black, so callers may look at all neighbours of an edge
// pixel without leaving the glyph. It also means that a white pixel on the edge has to be caught
// by a separate check.
PixelCode pixelOf(const CharacterPixelImage& font, int glyph, int x, int y)
{
    if (x < 0 || x >= GlyphWidth || y < 0 || y >= GlyphHeight)
        return PixelCode::Black;
    return font[fontPixelIndex(glyph, x, y)];
}

TEST(FontFromTrueType, DrawsThePrintableCodesOutlinedAndKeepsTheOthers)
{
    // The pattern has all three codes in every glyph, so a glyph that should have been kept but
    // was drawn or cleared differs from it.
    const auto base = std::make_unique<CharacterPixelImage>(patternImage(3));
    const auto made = std::make_unique<FontFromFontFile>();
    const FileResult read = fontFromTrueTypeFile(*made, DejaVu + "DejaVuSerif.ttf", *base);
    ASSERT_TRUE(read) << fileFailureReason(read.failure()).toStdString();
    // This font has a usable glyph for each drawn code, so none falls back to the base.
    EXPECT_TRUE(made->keptCodes.empty());
    for (int g = 0; g < GlyphCount; ++g) {
        // Printable ASCII and the upper Latin-1 range: 95 + 96 = 191 codes are drawn, and the
        // other 65 are copied from the base.
        const bool drawn = (g >= 0x20 && g <= 0x7E) || g >= 0xA0;
        ASSERT_EQ(isDrawnFromFontFile(g), drawn) << g;
        int white = 0;
        for (int x = 0; x < GlyphWidth; ++x) {
            for (int y = 0; y < GlyphHeight; ++y) {
                const PixelCode pixel = pixelOf(made->font, g, x, y);
                if (!drawn) {
                    ASSERT_EQ(pixel, (*base)[fontPixelIndex(g, x, y)]) << g;
                    continue;
                }
                if (pixel != PixelCode::White)
                    continue;
                ++white;
                // The outline: ink never touches the cell's edge nor a transparent pixel.
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        ASSERT_NE(pixelOf(made->font, g, x + dx, y + dy), PixelCode::Transparent) << g;
                // Leaves columns 1 to 10 and rows 1 to 16 for white, so that the outline around it
                // still fits the cell.
                ASSERT_TRUE(x > 0 && x < GlyphWidth - 1 && y > 0 && y < GlyphHeight - 1) << g;
            }
        }
        // The space 0x20 and the no-break space 0xA0 are drawn but empty. Kept glyphs count as 0
        // here too, since the loop leaves them before it counts.
        EXPECT_EQ(white > 0, drawn && g != 0x20 && g != 0xA0) << g;
    }
}

// The rows and columns of a glyph's white pixels; an empty range for a glyph without any.
struct WhiteRange {
    // The limits start inside out, so the first white pixel replaces all four through min and max.
    // A glyph without white keeps bottom below top.
    int top = GlyphHeight, bottom = -1, left = GlyphWidth, right = -1;
};

WhiteRange whiteOf(const CharacterPixelImage& font, int glyph)
{
    WhiteRange range;
    for (int x = 0; x < GlyphWidth; ++x) {
        for (int y = 0; y < GlyphHeight; ++y) {
            if (pixelOf(font, glyph, x, y) != PixelCode::White)
                continue;
            range.top = std::min(range.top, y), range.bottom = std::max(range.bottom, y);
            range.left = std::min(range.left, x), range.right = std::max(range.right, x);
        }
    }
    return range;
}

// The runs of white pixels in a row of a glyph.
int whiteRunsInRow(const CharacterPixelImage& font, int glyph, int y)
{
    // Counts the left end of each run: a white pixel in column 0 or with a non-white one to its
    // left. A row such as .##.#. gives 2.
    int runs = 0;
    for (int x = 0; x < GlyphWidth; ++x)
        runs += pixelOf(font, glyph, x, y) == PixelCode::White &&
                (x == 0 || pixelOf(font, glyph, x - 1, y) != PixelCode::White);
    return runs;
}

// Where a white pixel lacks its outline: on the cell's edge or beside a transparent pixel.
bool hasItsOutline(const CharacterPixelImage& font, int glyph, int x, int y)
{
    // The edge is ruled out first, because pixelOf reports black beyond it and the loop below
    // would accept it. The pixel itself is not tested for white; that is up to the caller.
    if (x == 0 || x == GlyphWidth - 1 || y == 0 || y == GlyphHeight - 1)
        return false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (pixelOf(font, glyph, x + dx, y + dy) == PixelCode::Transparent)
                return false;
    return true;
}

TEST(FontFromTrueType, ProportionalFontsKeepOneCapHeightAndNarrowWhatIsTooWide)
{
    const auto base = std::make_unique<CharacterPixelImage>(patternImage(5));
    for (const QString& file : {DejaVu + "DejaVuSans.ttf", DejaVu + "DejaVuSerif.ttf", DejaVu + "DejaVuSans-Bold.ttf",
                                Liberation + "LiberationSans-Regular.ttf"}) {
        SCOPED_TRACE(file.toStdString());
        const auto made = std::make_unique<FontFromFontFile>();
        const FileResult read = fontFromTrueTypeFile(*made, file, *base);
        ASSERT_TRUE(read) << fileFailureReason(read.failure()).toStdString();
        // H has a flat top and foot, so its extent serves as the measure for the other capitals
        // and for the baseline.
        const WhiteRange h = whiteOf(made->font, 'H');
        for (int capital : {'W', 'M', 'E', 'A', 'O'}) {
            const WhiteRange range = whiteOf(made->font, capital);
            // Round and pointed letters such as O and A must not gain or lose a row against H.
            EXPECT_EQ(range.top, h.top) << char(capital);
            EXPECT_EQ(range.bottom - range.top, h.bottom - h.top) << char(capital) << " is as tall as H";
        }
        for (int g = 0; g < GlyphCount; ++g) {
            if (!isDrawnFromFontFile(g))
                continue;
            for (int x = 0; x < GlyphWidth; ++x) {
                for (int y = 0; y < GlyphHeight; ++y) {
                    const bool white = pixelOf(made->font, g, x, y) == PixelCode::White;
                    // Only white pixels need an outline; for the others the condition holds at
                    // once.
                    ASSERT_TRUE(!white || hasItsOutline(made->font, g, x, y)) << g << " at " << x << ", " << y;
                }
            }
        }
        // m's three stems stand on the baseline, none cut off at the cell's edge: three runs of
        // white just above the row its serifs may join.
        const WhiteRange m = whiteOf(made->font, 'm');
        EXPECT_EQ(whiteRunsInRow(made->font, 'm', m.bottom - 2), 3);
        // The feet of m and H have to end in the same row, which is the common baseline.
        EXPECT_EQ(m.bottom, h.bottom);
    }
}

// A glyph as rows of text: '#' white, 'o' black, '.' transparent.
QStringList glyphRows(const CharacterPixelImage& font, int glyph)
{
    // Rows run from top to bottom and characters from left to right, so rows[y][x] is the pixel at
    // x, y.
    QStringList rows;
    for (int y = 0; y < GlyphHeight; ++y) {
        QString row;
        for (int x = 0; x < GlyphWidth; ++x) {
            const PixelCode pixel = pixelOf(font, glyph, x, y);
            row += pixel == PixelCode::White ? '#' : pixel == PixelCode::Black ? 'o' : '.';
        }
        rows << row;
    }
    return rows;
}

// The shapes themselves, not only their size: a capital, a descender and a digit of one
// proportional font drawn with capitals 9 pixels tall.
TEST(FontFromTrueType, DrawsTheExpectedShapesAtTheHeightAsked)
{
    const auto base = std::make_unique<CharacterPixelImage>(filledImage(PixelCode::Transparent));
    const auto made = std::make_unique<FontFromFontFile>();
    // The last argument asks for the height of the capitals; the other tests leave it out and get
    // the default.
    const FileResult read = fontFromTrueTypeFile(*made, DejaVu + "DejaVuSans.ttf", *base, 9);
    ASSERT_TRUE(read) << fileFailureReason(read.failure()).toStdString();
    // R and 4 have white in rows 4 to 12, which makes the 9 rows asked for, with the outline in
    // rows 3 and 13. The g stands on the same baseline, row 12, and its descender reaches down to
    // row 15.
    const struct {
        int code;
        QStringList rows;
    } cases[] = {
        {'R',
         {"............", "............", "............", ".ooooooo....", ".o#####oo...", ".o##ooo#o...",
          ".o##o.o#o...", ".o##ooo#o...", ".o#####oo...", ".o##oo##o...", ".o##ooo#oo..", ".o##o.oo#o..",
          ".o##o..o#o..", ".oooo..ooo..", "............", "............", "............", "............"}},
        {'g',
         {"............", "............", "............", "............", "............", "...ooooooo..",
          "..oo###o#o..", "..o##oo##o..", "..o#oooo#o..", "..o#o..o#o..", "..o#oooo#o..", "..o##oo##o..",
          "..oo###o#o..", "...ooooo#o..", "...oooo##o..", "...o####oo..", "...oooooo...", "............"}},
        {'4',
         {"............", "............", "............", "....oooo....", "....o##o....", "...oo##o....",
          "..oo#o#o....", "..o#oo#o....", ".oo#oo#o....", ".o#ooo#ooo..", ".o#######o..", ".ooooo#ooo..",
          ".....o#o....", ".....ooo....", "............", "............", "............", "............"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(glyphRows(made->font, c.code), c.rows) << char(c.code);
}

TEST(FontFromTrueType, FitsGlyphsAsTheDefaultFontWasMade)
{
    // The default font was drawn from this file: over itself as the base, it comes out unchanged.
    ui::ScriptedDialogs dialogs;
    auto defaultFont = std::make_unique<CharacterPixelImage>();
    ASSERT_TRUE(LoadCharacterPixels(*defaultFont, QString(KRT2910_DEFAULT_FILES_DIR) + "/defaultCM.kcm"));
    const auto made = std::make_unique<FontFromFontFile>();
    // The default font is the base as well, so codes that are not drawn match by copying, and any
    // difference must come from a drawn glyph.
    const FileResult read = fontFromTrueTypeFile(*made, DejaVu + "DejaVuSansMono-Bold.ttf", *defaultFont);
    ASSERT_TRUE(read) << fileFailureReason(read.failure()).toStdString();
    EXPECT_TRUE(made->font == *defaultFont);
}

TEST(FontFromTrueType, KeepsTheBaseGlyphsOfCharactersTheFontLacks)
{
    const auto base = std::make_unique<CharacterPixelImage>(patternImage(4));
    const auto made = std::make_unique<FontFromFontFile>();
    const FileResult read = fontFromTrueTypeFile(*made, DejaVu + "DejaVuMathTeXGyre.ttf", *base);
    ASSERT_TRUE(read) << fileFailureReason(read.failure()).toStdString();
    // Without a kept code the loop below would check nothing and the test would pass for no
    // reason.
    ASSERT_FALSE(made->keptCodes.empty());
    for (int code : made->keptCodes) {
        EXPECT_TRUE(isDrawnFromFontFile(code));
        // A glyph's 216 pixels lie together in the image, so one range covers it: for code 0xAD
        // that is 173 * 216 = 37368 up to, but not including, 37584.
        EXPECT_TRUE(std::equal(base->begin() + code * GlyphPixelCount, base->begin() + (code + 1) * GlyphPixelCount,
                               made->font.begin() + code * GlyphPixelCount))
            << code;
    }
    // Tests the wording alone, with codes chosen here and not taken from the font: they are
    // written in hex and joined by commas.
    EXPECT_EQ(keptCodesNote({0xAD, 0xB2}),
              "The font has no glyph that fits a cell for 0xAD, 0xB2; those codes keep the glyphs they had.");
}

TEST(FontFromTrueType, RefusesWhatIsNoFontWithTheReason)
{
    QTemporaryDir dir;
    // A valid text file of another kind, so the refusal must come from its contents and not from a
    // failure to open it.
    writeBytes(dir.filePath("font.kcm"), kcmLinesOf(patternImage()).join("\r\n"));
    writeBytes(dir.filePath("empty.ttf"), {});
    const auto base = std::make_unique<CharacterPixelImage>();
    // Each entry is both the input and the expected result: its fileName is the path to read, and
    // the whole failure is compared afterwards. Contents that are no font give Format, a missing
    // file gives the system's ENOENT, and a directory gives NotRegular.
    const FileFailure cases[] = {
        {FileFault::Format, FileKind::TrueTypeFont, dir.filePath("font.kcm")},
        {FileFault::Format, FileKind::TrueTypeFont, dir.filePath("empty.ttf")},
        unopenedFile(FileKind::TrueTypeFont, dir.filePath("missing.ttf"), ui::FileOpening::Failed, ENOENT),
        {FileFault::NotRegular, FileKind::TrueTypeFont, dir.path()},
    };
    const auto made = std::make_unique<FontFromFontFile>();
    for (const auto& expected : cases) {
        const FileResult read = fontFromTrueTypeFile(*made, expected.fileName, *base);
        ASSERT_FALSE(read) << expected.fileName.toStdString();
        EXPECT_EQ(read.failure(), expected) << fileFailureReason(read.failure()).toStdString();
    }
}

}  // namespace
}  // namespace kit::test

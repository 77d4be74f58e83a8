// The Character Memory File Builder's font sheets and TrueType fonts, through its menu items.
#include "tests/editors/editor_fixture.h"

#include "kit/builder/page_shown.h"
#include "kit/font/font_sheet.h"
#include "ui/image_control.h"
#include "tests/support/form_child.h"

#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using ui::test::child;

namespace kit::test {
namespace {

const QString UnsavedFontQuestion = "The fonts have not been saved\nContinue?";
const QString DejaVu = "/usr/share/fonts/truetype/dejavu/";
const QString CapHeightPrompt = "Import TrueType Font: Cap height in pixels, 7 to 14:";

// The glyphs lie one after another in the image, GlyphPixelCount codes each, so a glyph is one
// unbroken range. `glyph` has to be below GlyphCount.
bool sameGlyph(const CharacterPixelImage& a, const CharacterPixelImage& b, int glyph)
{
    return std::equal(a.begin() + glyph * GlyphPixelCount, a.begin() + (glyph + 1) * GlyphPixelCount,
                      b.begin() + glyph * GlyphPixelCount);
}

// Each test starts with the page open and a pattern font loaded as its default font. `font` keeps
// a copy of what was loaded, against which the tests tell changed glyphs from kept ones.
class EditorsCharacterImports : public EditorTest {
protected:
    // The font file has to be written before loadDefaultFont() looks for it. The page is told that
    // another page is shown before the load and that its own page is shown after it.
    EditorsCharacterImports() : font(patternFont(1))
    {
        writeFont("defaultCM.kcm", *font);
        tab = std::make_unique<CharacterBuilderTab>(menus.character, timedDialog);
        tab->pgTabsChange(PageShown::OtherPage);
        tab->loadDefaultFont();
        tab->pgTabsChange(PageShown::OwnPage);
        tab->show();
    }

    // Selects glyph 0x41, changes a pixel and saves it into the font, so the font is modified.
    void editTheFont()
    {
        // Cells in the list are 16 x 22 pixels, so column 1, row 4 is glyph 0x41, and (8, 10)
        // points near the middle of the cell. In the editor (6, 6) lies in the first square.
        clickAt(*child<ZoomedImageControl>(*tab, "imFontAll"), QPoint(1 * 16 + 8, 4 * 22 + 10));
        clickAt(*child<ZoomedImageControl>(*tab, "imFontZoom"), QPoint(6, 6));
        child<QPushButton>(*tab, "btFontUpdate")->click();
        ASSERT_TRUE(state().FontModified);
        // A test that calls this should see only the dialogs it causes itself.
        dialogs.clear();
    }

    // A sheet drawn pixel by pixel, enlarged three times: glyph 0x41 has a white top-left and a
    // black bottom-right pixel, all else transparent.
    QString drawnSheet(CharacterPixelImage& expected)
    {
        // A sheet has 16 x 16 cells of 12 x 18 pixels, which is 192 x 288. Enlarged three times, a
        // cell is 36 x 54, so glyph 0x41 starts at (36, 216). The gray fill stands for
        // transparent.
        QImage sheet(192 * 3, 288 * 3, QImage::Format_RGB32);
        sheet.fill(qRgb(128, 128, 128));
        // The nine steps fill a 3 x 3 block: step 5 is column 2, row 1. The bottom-right glyph
        // pixel (11, 17) starts at 33 and 51 within the enlarged cell.
        for (int d = 0; d < 9; ++d) {
            sheet.setPixel(1 * 36 + d % 3, 4 * 54 + d / 3, qRgb(255, 255, 255));
            sheet.setPixel(1 * 36 + 33 + d % 3, 4 * 54 + 51 + d / 3, qRgb(0, 0, 0));
        }
        expected.fill(PixelCode::Transparent);
        expected[fontPixelIndex(0x41, 0, 0)] = PixelCode::White;
        expected[fontPixelIndex(0x41, 11, 17)] = PixelCode::Black;
        EXPECT_TRUE(sheet.save(path("drawn.png"), "PNG"));
        return path("drawn.png");
    }

    const CharacterBuilderState& state() const { return tab->state(); }
    const QImage& list() const { return child<ZoomedImageControl>(*tab, "imFontAll")->picture(); }

    std::unique_ptr<CharacterPixelImage> font;
    std::unique_ptr<CharacterBuilderTab> tab;
};

TEST_F(EditorsCharacterImports, ImportingASheetReplacesTheFontAndMarksItModified)
{
    // A glyph is selected first, so that the import has a selection to take away.
    clickAt(*child<ZoomedImageControl>(*tab, "imFontAll"), QPoint(2 * 16 + 8, 4 * 22 + 10));
    ASSERT_EQ(state().SelectedCharacter, 0x42);
    auto expected = std::make_unique<CharacterPixelImage>();
    // Dialog input is queued before the trigger, because the dialogs are answered while trigger()
    // runs. drawnSheet() also fills `expected` on the way.
    dialogs.enter(drawnSheet(*expected));
    menus.character.menuKCMImportSheet->trigger();

    EXPECT_EQ(dialogs.prompts(), QStringList({"Import Font Sheet"}));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << "a clean font is replaced without a question";
    EXPECT_TRUE(state().font == *expected);
    EXPECT_TRUE(state().FontModified);
    EXPECT_FALSE(state().CharacterModified);
    EXPECT_EQ(state().SelectedCharacter, -1);
    EXPECT_FALSE(menus.character.menuKCMCopy->isEnabled());
    EXPECT_EQ(child<QGroupBox>(*tab, "gbFontZoom")->title(), "Edit Character:");
    EXPECT_EQ(child<QLineEdit>(*tab, "edFontFile")->text(), "defaultCM.kcm");
    // A glyph's first pixel lies 4 pixels into its cell, so that of 0x41 is at (20, 92) and its
    // last at (31, 109).
    EXPECT_EQ(pixelAt(list(), 1 * 16 + 4, 4 * 22 + 4), qRgb(255, 255, 255));
    EXPECT_EQ(pixelAt(list(), 1 * 16 + 4 + 11, 4 * 22 + 4 + 17), qRgb(0, 0, 0));
    EXPECT_EQ(pixelAt(list(), 2 * 16 + 4, 4 * 22 + 4), qRgb(128, 128, 128));

    // Undo has to bring back the modified flag together with the pixels, and redo has to set it
    // again.
    tab->undo();
    EXPECT_TRUE(state().font == *font) << "an import is undone as one step";
    EXPECT_FALSE(state().FontModified);
    tab->redo();
    EXPECT_TRUE(state().font == *expected);
    EXPECT_TRUE(state().FontModified);
}

TEST_F(EditorsCharacterImports, AnImportOverUnsavedChangesAsksFirst)
{
    editTheFont();
    // state() refers to the live font, so a copy is needed to notice a change.
    const auto edited = std::make_unique<CharacterPixelImage>(state().font);
    auto expected = std::make_unique<CharacterPixelImage>();
    const QString sheet = drawnSheet(*expected);

    // Both imports share the question about unsaved changes. takeTexts() also has to empty the
    // record, or the second round would find the question twice.
    for (QAction* import : {menus.character.menuKCMImportSheet, menus.character.menuKCMImportTrueType}) {
        dialogs.answer(ui::Answer::No);
        import->trigger();
        EXPECT_TRUE(dialogs.prompts().isEmpty()) << "no file is asked for after No";
        EXPECT_EQ(takeTexts(), QStringList({UnsavedFontQuestion}));
        EXPECT_TRUE(state().font == *edited);
    }

    dialogs.answer(ui::Answer::Yes);
    dialogs.enter(sheet);
    menus.character.menuKCMImportSheet->trigger();
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Warning);
    EXPECT_EQ(dialogs.texts(), QStringList({UnsavedFontQuestion}));
    EXPECT_TRUE(state().font == *expected);
}

TEST_F(EditorsCharacterImports, CancellingOrAFailedImportLeavesTheFont)
{
    // 200 x 300 is no whole multiple of 192 x 288. The other bad file has a font's extension but
    // plain text in it, so only its content can give it away.
    ASSERT_TRUE(QImage(200, 300, QImage::Format_RGB32).save(path("odd.png"), "PNG"));
    QFile notes(path("notes.ttf"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a font\n");
    notes.close();

    // The queue serves four imports in turn: a cancelled sheet, a sheet of the wrong size, a file
    // that is no font, and a real font cancelled at the height. std::nullopt cancels a prompt,
    // while an empty text accepts the height prompt.
    dialogs.enter(std::nullopt);
    menus.character.menuKCMImportSheet->trigger();
    dialogs.enter(path("odd.png"));
    menus.character.menuKCMImportSheet->trigger();
    dialogs.enter(path("notes.ttf"));
    dialogs.enter(QString());
    menus.character.menuKCMImportTrueType->trigger();
    dialogs.enter(DejaVu + "DejaVuSans.ttf");
    dialogs.enter(std::nullopt);
    menus.character.menuKCMImportTrueType->trigger();

    // A TrueType import asks for the file and then the height, so the bad font file is reported
    // only after both prompts. The two cancelled imports leave no message.
    EXPECT_EQ(dialogs.prompts(), QStringList({"Import Font Sheet", "Import Font Sheet", "Import TrueType Font",
                                              CapHeightPrompt, "Import TrueType Font", CapHeightPrompt}));
    EXPECT_EQ(dialogs.texts(),
              QStringList(
                  {"Error - Can't import font sheet: " + path("odd.png") +
                       "\nthe picture is 200 x 300 pixels; a font sheet is 192 x 288 pixels, or 192N x 288N "
                       "with every pixel enlarged N x N (N = 2 to 8)",
                   "Error - Can't import TrueType font: " + path("notes.ttf") + "\nnot a TrueType or OpenType font"}));
    for (const auto& shown : dialogs.shown())
        EXPECT_EQ(shown.type, ui::MessageType::Error);
    EXPECT_TRUE(state().font == *font);
    EXPECT_FALSE(state().FontModified);
}

TEST_F(EditorsCharacterImports, ImportingATrueTypeFontKeepsTheGlyphsItDoesNotDraw)
{
    dialogs.enter(DejaVu + "DejaVuSans.ttf");
    dialogs.enter(QString());
    menus.character.menuKCMImportTrueType->trigger();
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_TRUE(state().FontModified);
    // Codes 0x20 to 0x7E and 0xA0 to 0xFF are drawn from the font; the rest, such as 0x7F, keep
    // the glyph of the pattern font. The check works for the blank at 0x20 too, since its pattern
    // glyph is not blank.
    for (int g = 0; g < GlyphCount; ++g) {
        const bool drawn = (g >= 0x20 && g <= 0x7E) || g >= 0xA0;
        EXPECT_EQ(sameGlyph(state().font, *font, g), !drawn) << g;
    }
    const auto sans = std::make_unique<CharacterPixelImage>(state().font);

    // The first import left the font modified, so the second one asks before its prompts. That
    // question is the first of the two dialogs expected below, and the warning is the second.
    dialogs.answer(ui::Answer::Yes);
    dialogs.enter(DejaVu + "DejaVuMathTeXGyre.ttf");
    dialogs.enter(QString());
    menus.character.menuKCMImportTrueType->trigger();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].type, ui::MessageType::Warning);
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith("The font has no glyph that fits a cell for 0xAD, "))
        << dialogs.shown()[1].text.toStdString();
    EXPECT_TRUE(sameGlyph(state().font, *sans, 0xAD)) << "a code the font cannot draw keeps its glyph";
    EXPECT_FALSE(sameGlyph(state().font, *sans, 'A'));
}

TEST_F(EditorsCharacterImports, ImportingATrueTypeFontDrawsItsCapitalsAtTheHeightAsked)
{
    dialogs.enter(DejaVu + "DejaVuSans.ttf");
    dialogs.enter("9");
    menus.character.menuKCMImportTrueType->trigger();
    EXPECT_TRUE(dialogs.texts().isEmpty());
    // A spin box from 7 to 14 below which "as large as fits" lies: no value can be wrong.
    ASSERT_EQ(dialogs.numbersAsked().size(), 1u);
    const ui::ScriptedDialogs::NumberAsked asked = dialogs.numbersAsked()[0];
    EXPECT_EQ(asked.minimum, 6);
    EXPECT_EQ(asked.maximum, 14);
    EXPECT_EQ(asked.minimumText, "As large as fits the cell");
    EXPECT_EQ(asked.initial, 6) << "as large as fits, the first time";
    // The stems of an H run over its full height, so the number of rows with a white pixel is the
    // height of the capitals. Each such row adds 1, as `white` counts as 0 or 1.
    int rows = 0;
    for (int y = 0; y < GlyphHeight; ++y) {
        bool white = false;
        for (int x = 0; x < GlyphWidth; ++x)
            white = white || state().font[fontPixelIndex('H', x, y)] == PixelCode::White;
        rows += white;
    }
    EXPECT_EQ(rows, 9) << "the rows of H with ink";

    const auto imported = std::make_unique<CharacterPixelImage>(state().font);
    // The first import left unsaved changes, hence the Yes. Cancelling at the height has to leave
    // the font alone, yet the prompt must already offer the 9 chosen before.
    dialogs.answer(ui::Answer::Yes);
    dialogs.enter(DejaVu + "DejaVuSans.ttf");
    dialogs.enter(std::nullopt);
    menus.character.menuKCMImportTrueType->trigger();
    EXPECT_TRUE(state().font == *imported) << "cancelled";
    ASSERT_EQ(dialogs.numbersAsked().size(), 2u);
    EXPECT_EQ(dialogs.numbersAsked()[1].initial, 9) << "the height chosen last";
}

// After a TrueType import the font is no longer the file's: a save asks for a name, and the
// export's dialog opens in the sheets' folder rather than in the fonts' folder of the system.
TEST_F(EditorsCharacterImports, ATrueTypeImportLeavesNoFileNameAndNoFolderForSheets)
{
    // Saving under a name first gives the page a file name to lose. It also leaves the font
    // unmodified, so the import asks no question.
    dialogs.enter(path("mine.kcm"));
    menus.character.menuFileKCMSaveAs->trigger();
    dialogs.enter(DejaVu + "DejaVuSans.ttf");
    dialogs.enter(QString());
    menus.character.menuKCMImportTrueType->trigger();
    EXPECT_EQ(child<QLineEdit>(*tab, "edFontFile")->text(), "");

    dialogs.clear();
    dialogs.enter(std::nullopt);
    menus.character.menuFileKCMSave->trigger();
    EXPECT_EQ(dialogs.prompts(), QStringList({"Save As"})) << "a save asks for a name";

    dialogs.clear();
    dialogs.enter(std::nullopt);
    menus.character.menuKCMExportSheet->trigger();
    // A second cancelled Save follows the export, to show that the export's dialog did not change
    // the folder for fonts. The starting places are recorded in order: 0 is the export, 1 the
    // save.
    dialogs.enter(std::nullopt);
    menus.character.menuFileKCMSave->trigger();
    EXPECT_EQ(dialogs.prompts(), QStringList({"Export Font Sheet", "Save As"})) << "Save asks for a name";
    ASSERT_EQ(dialogs.initialFiles().size(), 2);
    EXPECT_FALSE(dialogs.initialFiles()[0].startsWith(DejaVu)) << dialogs.initialFiles()[0].toStdString();
    EXPECT_EQ(dialogs.initialFiles()[1], dir.path() + '/') << "the fonts' folder, not the TrueType one";
}

TEST_F(EditorsCharacterImports, ExportWritesTheFontAsASheet)
{
    editTheFont();
    // The name has no extension, and the file is expected with ".png" added.
    dialogs.enter(path("font sheet"));
    menus.character.menuKCMExportSheet->trigger();
    EXPECT_EQ(dialogs.prompts(), QStringList({"Export Font Sheet"}));
    EXPECT_TRUE(dialogs.texts().isEmpty());
    const auto written = std::make_unique<CharacterPixelImage>();
    ASSERT_TRUE(readFontSheetFile(*written, path("font sheet.png")));
    EXPECT_TRUE(*written == state().font);
    EXPECT_EQ(QImage(path("font sheet.png")).size(), QSize(192, 288));
    EXPECT_TRUE(state().FontModified) << "an export is no save of the font";
    EXPECT_EQ(savedDialogsShown, 0);

    const QByteArray before = fileBytes("font sheet.png");
    // Clearing makes the font differ from the exported sheet. Without it, a wrong overwrite would
    // write the same picture and the comparison of bytes would not notice.
    menus.character.menuKCMClearAllData->trigger();
    dialogs.clear();
    dialogs.enter(path("font sheet.png"));
    dialogs.answer(ui::Answer::No);
    menus.character.menuKCMExportSheet->trigger();
    EXPECT_EQ(takeTexts(), QStringList({"Overwrite?"}));
    EXPECT_EQ(fileBytes("font sheet.png"), before);

    // The missing folder makes the write fail; the error has to be the one message, with no
    // overwrite question before it.
    dialogs.enter(path("no folder/sheet.png"));
    menus.character.menuKCMExportSheet->trigger();
    EXPECT_EQ(takeTexts(), QStringList({"Error - Can't save to font sheet file: " + path("no folder/sheet.png") +
                                        "\nNo such file or directory."}));
}

}  // namespace
}  // namespace kit::test

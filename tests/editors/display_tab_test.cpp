// The Display Memory File Builder page and the character picker, driven through real widgets.
#include "tests/editors/editor_fixture.h"

#include "kit/builder/page_shown.h"
#include "kit/display/cell_block.h"
#include "kit/display/kdm_file.h"
#include "kit/display/screen_text.h"
#include "kit/display/tab/character_picker.h"
#include "kit/font/glyph_rendering.h"
#include "ui/image_control.h"
#include "tests/support/form_child.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using ui::test::child;

namespace kit::test {
namespace {

// The second message of a failed screen load: the tests expect it right after the message that
// gives the reason, both for a missing default screen and for a damaged file picked with Open.
const QString NotInitialized = "Error initializing Display Memory Builder.\nMake certain defaultDM.kdm and "
                               "defaultCM.kcm appear in the same directory as the executable.";

// The middle of a cell in the unzoomed screen picture, 30 cells to a row with a pitch of 13 by 19
// pixels. Cell 45 is column 15 of row 1, so the point is (201, 28).
QPoint cellPoint(int cell)
{
    return QPoint((cell % 30) * 13 + 6, (cell / 30) * 19 + 9);
}

// The middle of a glyph in the picker's list, 16 glyphs to a row with a pitch of 16 by 22 pixels.
// Glyph 0x7E is column 14 of row 7, so the point is (232, 164).
QPoint GlyphPoint(int glyph)
{
    return QPoint((glyph % 16) * 16 + 8, (glyph / 16) * 22 + 10);
}

// Drives a real page and a real picker through clicks, keys and menu actions, then checks the
// page's state, its picture, the widgets beside it and the dialogs it raised. The expected values
// come from the pattern screen: a cell's code is its number modulo 256, and the low three bits of
// the number are its background, blink and invert flags. Cell 390 thus holds 0x86, and cell 2 has
// only blink set. A test has to call start() or build the page itself before it uses the helpers,
// because they all go through tab.
class EditorsDisplayTab : public EditorTest {
protected:
    EditorsDisplayTab()
    {
        // The fonts can be written here because the member initialisers below have already run.
        // The two hold different patterns, so a picture check also tells which font the page
        // loaded.
        writeFont("defaultCM.kcm", *defaultFont);
        writeFont("screen font.kcm", *screenFont);
    }

    // Starts the page as the main window does, then turns to it.
    void start(bool withDefaultScreen = true)
    {
        if (withDefaultScreen)
            writeScreen("defaultDM.kdm", screen, "screen font.kcm");
        // A repeated start() builds the new page before the old one is destroyed, and the page
        // begins again from the freshly written default screen.
        tab = std::make_unique<DisplayBuilderTab>(menus.display, picker, timedDialog);
        // The default screen is loaded while another page is in front. Turning to the own page
        // afterwards loads the display font and draws the picture, so the last call cannot be left
        // out.
        tab->pgTabsChange(PageShown::OtherPage);
        tab->loadDefaultScreen();
        tab->show();
        tab->pgTabsChange(PageShown::OwnPage);
    }

    void selectCell(int cell) { clickAt(*child<ZoomedImageControl>(*tab, "imCmbDispAll"), cellPoint(cell)); }
    const DisplayBuilderState& state() const { return tab->state(); }
    // A reference to the control's own picture, so each call sees what was drawn last. It belongs
    // to the current tab and must not be kept across another start().
    const QImage& screenPicture() const { return child<ZoomedImageControl>(*tab, "imCmbDispAll")->picture(); }

    // Double-clicks at the position with the picker answered by the given action.
    void doubleClickWithPicker(QPoint position, std::function<void()> inPicker)
    {
        // Reset first, so that a test can tell a picker that never opened from one that was
        // cancelled in an earlier call.
        pickerShown = false;
        // The reaction is registered before the double-click, because the picker opens and is
        // answered while that click is still being handled. inPicker has to close the picker; the
        // checks after the call rely on the answer being applied.
        whenShown(picker, [this, inPicker] {
            pickerShown = true;
            inPicker();
        });
        doubleClickAt(*child<ZoomedImageControl>(*tab, "imCmbDispAll"), position);
    }

    void pickGlyphAndOk(int glyph)
    {
        // The click only chooses the glyph; the cell changes when OK confirms it.
        clickAt(*child<ZoomedImageControl>(picker, "imFontAll"), GlyphPoint(glyph));
        QTest::mouseClick(child<QPushButton>(picker, "btOk"), Qt::LeftButton);
    }

    // Confirms whatever glyph the picker chose by itself, which is how the tests read its
    // pre-selection.
    void pressOk() { QTest::mouseClick(child<QPushButton>(picker, "btOk"), Qt::LeftButton); }

    // The screen shows the cell's glyph from the font, one picture pixel a glyph pixel.
    void expectCellShows(int cell, int glyph, const CharacterPixelImage& font) const
    {
        // The added 1 steps over the separator line left of and above the cell. Cell 479 is column
        // 29 of row 15, so its glyph starts at (378, 286).
        const int left = (cell % 30) * 13 + 1;
        const int top = (cell / 30) * 19 + 1;
        // ASSERT_EQ leaves only this helper at the first wrong pixel, so one bad cell gives one
        // failure and the calling test goes on.
        for (int x = 0; x < GlyphWidth; ++x)
            for (int y = 0; y < GlyphHeight; ++y)
                ASSERT_EQ(pixelAt(screenPicture(), left + x, top + y), pixelColour(font[fontPixelIndex(glyph, x, y)]))
                    << "cell " << cell << " pixel " << x << "," << y;
    }

    std::unique_ptr<CharacterPixelImage> defaultFont = patternFont(1);
    std::unique_ptr<CharacterPixelImage> screenFont = patternFont(2);
    // Kept beside the page as the reference for what the cells held before a change, since the
    // page loads its own copy from the file.
    DisplayMemoryImage screen = patternScreen();
    TcmbFontForm picker;
    bool pickerShown = false;
    // Declared last so that it is destroyed first, while the picker handed to its constructor
    // still exists.
    std::unique_ptr<DisplayBuilderTab> tab;
};

// A clean start raises no dialog, takes the font from the name stored in the screen file and
// leaves no cell selected.
TEST_F(EditorsDisplayTab, StartUpLoadsTheDefaultScreenWithItsFont)
{
    start();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join(" | ").toStdString();
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFile")->text(), "defaultDM.kdm");
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFonts")->text(), "screen font.kcm");
    EXPECT_TRUE(state().font == *screenFont);
    // The four corners of the PAL screen. The codes wrap at 256, so cell 450 shows glyph 194 and
    // cell 479 shows glyph 223.
    for (int cell : {0, 29, 450, 479})
        expectCellShows(cell, cell % 256, *screenFont);
    EXPECT_TRUE(menus.display.menuKDMPAL->isChecked());
    EXPECT_FALSE(menus.display.menuKDMNTSC->isChecked());
    EXPECT_EQ(child<QGroupBox>(*tab, "gbCmbDisp")->title(),
              " Display Memory: PAL -> (Double-Click to change character) ");
    EXPECT_FALSE(tab->isDisplayModified());
    // -1 stands for no selection, and the attribute boxes stay disabled as long as no cell is
    // shown in them.
    EXPECT_EQ(state().SelectedCell, -1);
    EXPECT_FALSE(child<QComboBox>(*tab, "cbCmbCharBg")->isEnabled());
}

TEST_F(EditorsDisplayTab, StartUpWithoutDefaultScreenFallsBackOnTheFirstVisit)
{
    tab = std::make_unique<DisplayBuilderTab>(menus.display, picker, timedDialog);
    tab->pgTabsChange(PageShown::OtherPage);
    tab->loadDefaultScreen();
    EXPECT_EQ(takeTexts(), QStringList({"Error - Can't open Display Memory file: defaultDM.kdm", NotInitialized}));
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFile")->text(), "<none>");
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFonts")->text(), "<none>");
    // An alpha of 0 means that nothing has been painted at this point inside cell 0.
    EXPECT_EQ(qAlpha(screenPicture().pixel(5, 5)), 0) << "not drawn yet";

    tab->pgTabsChange(PageShown::OwnPage);
    EXPECT_EQ(takeTexts(), QStringList({"Character Memory file at <none> could not be found.\n"
                                        "defaultCM.kcm will be used instead."}));
    EXPECT_TRUE(state().font == *defaultFont);
    expectCellShows(0, 0, *defaultFont);
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFonts")->text(), "<none>") << "the name is kept";
}

// Cell 45 is column 15 of row 1, away from the edges, so its frame and all its neighbours in the
// zoom are visible.
TEST_F(EditorsDisplayTab, SelectingACellShowsItsAddressAttributesAndZoom)
{
    start();
    selectCell(45);
    EXPECT_EQ(state().SelectedCell, 45);
    EXPECT_EQ(child<QGroupBox>(*tab, "gbCmbCharAddr")->title(), "Display 45 Address");
    EXPECT_EQ(child<QGroupBox>(*tab, "gbCmbCharAttr")->title(), "Display 45 Attributes");
    EXPECT_EQ(child<QLabel>(*tab, "lbCmbFontNumber")->text(), "0x2D");
    // Cell 45 = 0b101: background and invert.
    EXPECT_EQ(child<QComboBox>(*tab, "cbCmbCharBg")->currentIndex(), 1);
    EXPECT_EQ(child<QComboBox>(*tab, "cbCmbCharBlink")->currentIndex(), 0);
    EXPECT_EQ(child<QComboBox>(*tab, "cbCmbCharInvert")->currentIndex(), 1);
    for (QComboBox* box : {child<QComboBox>(*tab, "cbCmbCharBg"), child<QComboBox>(*tab, "cbCmbCharBlink"),
                           child<QComboBox>(*tab, "cbCmbCharInvert")})
        EXPECT_TRUE(box->isEnabled());
    // The frame's top left corner at (195, 19). The frame lies on the separator lines and so
    // covers no glyph pixel.
    EXPECT_EQ(pixelAt(screenPicture(), 15 * 13, 19), 0xFFFFFFFFu) << "frame on the separator lines";
    // The opposite corner at (208, 38), one cell pitch further right and down.
    EXPECT_EQ(pixelAt(screenPicture(), 15 * 13 + 13, 2 * 19), 0xFFFFFFFFu);
    // The zoom's top left block is cell 14, each glyph pixel a 3 x 3 square.
    const QImage& zoom = child<ui::ImageControl>(*tab, "imCmbDispZoom")->picture();
    // The selected cell sits in the middle of the zoom, so the block above and to the left of it
    // is 45 - 30 - 1 = 14.
    EXPECT_EQ(pixelAt(zoom, 1, 1), pixelColour((*screenFont)[fontPixelIndex(14, 0, 0)]));
    // A zoom block is 37 by 55 pixels: 12 by 18 glyph pixels of 3 each, plus one separator line.
    // Point (41, 56) is therefore in the second block of the second row, cell 45, at glyph pixel
    // (1, 0).
    EXPECT_EQ(pixelAt(zoom, 37 + 1 + 3, 55 + 1), pixelColour((*screenFont)[fontPixelIndex(45, 1, 0)]));

    selectCell(46);
    // Neighbouring frames share a line. The left edge of 45 has to go back to black, while its
    // right edge at x = 208 is the left edge of 46 and stays white.
    EXPECT_EQ(pixelAt(screenPicture(), 15 * 13, 19), 0xFF000000u) << "the old frame is taken away";
    EXPECT_EQ(pixelAt(screenPicture(), 15 * 13 + 13, 19), 0xFFFFFFFFu) << "shared with the new frame";
    EXPECT_FALSE(tab->isDisplayModified());
}

// A separator line belongs to the cell to its right and below it: (12, 18) is still cell 0, and
// (13, 19) is already cell 31.
TEST_F(EditorsDisplayTab, ScreenPointerAtTheGridEdges)
{
    start();
    const struct {
        QPoint position;
        int cell;
    } cases[] = {{{0, 0}, 0}, {{389, 303}, 479}, {{12, 18}, 0}, {{13, 19}, 31}, {{390, 10}, 31}, {{10, 304}, 31}};
    // The order of the cases matters. The last two points lie on the closing lines, 390 / 13 =
    // column 30 and 304 / 19 = row 16, which belong to no cell, so the selection stays at 31 from
    // the case before.
    for (const auto& c : cases) {
        clickAt(*child<ZoomedImageControl>(*tab, "imCmbDispAll"), c.position);
        EXPECT_EQ(state().SelectedCell, c.cell) << c.position.x() << "," << c.position.y();
    }
}

// Ctrl+wheel and Ctrl+plus/minus zoom the screen by whole pixels, the numbers beside it follow,
// and a click still selects the cell under the pointer, on PAL and NTSC screens.
TEST_F(EditorsDisplayTab, CtrlWheelAndKeysZoomTheScreenInWholePixels)
{
    start();
    const ShownInScrollArea roomForEveryZoom(*tab);
    ZoomedImageControl& grid = *child<ZoomedImageControl>(*tab, "imCmbDispAll");
    EXPECT_EQ(grid.size(), DisplayScreenSize);
    turnWheel(grid, 120, Qt::NoModifier);
    EXPECT_EQ(grid.size(), DisplayScreenSize) << "a wheel without Ctrl does not zoom";
    // Two half notches of 60 add up to one notch of 120 and give a single zoom step, so the
    // remainder of a small turn is kept.
    turnWheel(grid, 60, Qt::ControlModifier);
    turnWheel(grid, 60, Qt::ControlModifier);
    EXPECT_EQ(grid.size(), DisplayScreenSize * 2);
    // The row numbers scale with the picture: row 15 starts at 285 pixels unzoomed and at 570
    // here.
    EXPECT_EQ(child<QLabel>(*tab, "lbCmbDispRow15")->y(), grid.y() + 15 * 19 * 2);
    EXPECT_EQ(child<QLabel>(*tab, "lbCmbDispRow15")->height(), 19 * 2);

    // The far half of the doubled pixel: 779 / 2 = 389 and 607 / 2 = 303 in whole numbers, the
    // last glyph pixel of cell 479.
    clickAt(grid, {389 * 2 + 1, 303 * 2 + 1});
    EXPECT_EQ(state().SelectedCell, 479);
    clickAt(grid, cellPoint(45) * 2);
    EXPECT_EQ(state().SelectedCell, 45);
    QTest::keyClicks(&grid, "A");
    EXPECT_EQ(state().screen.codes[45], cellCodeOf(U'A').value()) << "typing still reaches the grid";

    QTest::keyClick(&grid, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(grid.size(), DisplayScreenSize * 3);
    menus.display.menuKDMNTSC->trigger();
    EXPECT_EQ(grid.height(), 248 * 3);
    // 743 / 3 = 247, the closing line of the NTSC picture, which counts as row 13 and so as cell
    // 390.
    clickAt(grid, {5 * 3, 247 * 3 + 2});
    EXPECT_EQ(state().SelectedCell, 390);
    // Three notches back from zoom 3, where two are enough to reach 1. The size checked next shows
    // that the zoom stops there.
    turnWheel(grid, -360, Qt::ControlModifier);
    EXPECT_EQ(grid.size(), QSize(391, 248));
    EXPECT_EQ(child<QLabel>(*tab, "lbCmbDispRow13")->y(), grid.y() + 13 * 19);
}

// NTSC shows 13 of the 16 rows. The hidden cells keep their content, and PAL draws them again.
TEST_F(EditorsDisplayTab, NtscHidesRowsThirteenToFifteenAndPalBringsThemBack)
{
    start();
    menus.display.menuKDMNTSC->trigger();
    EXPECT_TRUE(tab->isDisplayModified());
    EXPECT_EQ(state().screen.standard, VideoStandard::NTSC);
    EXPECT_TRUE(menus.display.menuKDMNTSC->isChecked());
    EXPECT_FALSE(menus.display.menuKDMPAL->isChecked());
    // 13 rows of 19 pixels plus the closing line make 248; the 16 rows of PAL make 305.
    EXPECT_EQ(child<ZoomedImageControl>(*tab, "imCmbDispAll")->height(), 248);
    EXPECT_EQ(child<QGroupBox>(*tab, "gbCmbDisp")->title(),
              " Display Memory: NTSC -> (Double-Click to change character) ");
    EXPECT_TRUE(child<QLabel>(*tab, "lbCmbDispRow13")->isHidden());
    EXPECT_TRUE(child<QLabel>(*tab, "lbCmbDispRow15")->isHidden());

    // y = 247 is 13 * 19, the closing line itself, so the cell found is the first one past the 390
    // that NTSC shows.
    clickAt(*child<ZoomedImageControl>(*tab, "imCmbDispAll"), {5, 247});
    EXPECT_EQ(state().SelectedCell, 390) << "the last pixel row belongs to row 13";
    // The label gives the cell's code, not its number: 390 is 0x186 and only the low byte is
    // stored.
    EXPECT_EQ(child<QLabel>(*tab, "lbCmbFontNumber")->text(), "0x86");

    menus.display.menuKDMPAL->trigger();
    EXPECT_EQ(child<ZoomedImageControl>(*tab, "imCmbDispAll")->height(), 305);
    EXPECT_FALSE(child<QLabel>(*tab, "lbCmbDispRow14")->isHidden());
    EXPECT_TRUE(menus.display.menuKDMPAL->isChecked());
    for (int cell : {390, 420, 479})
        expectCellShows(cell, cell % 256, *screenFont);
    EXPECT_EQ(child<QLabel>(*tab, "lbCmbFontNumber")->text(), "<none>") << "the refresh forgets the shown cell";
    EXPECT_FALSE(child<QComboBox>(*tab, "cbCmbCharBg")->isEnabled());
    // The selection outlives the refresh even though the label and the boxes no longer show its
    // data.
    EXPECT_EQ(state().SelectedCell, 390);
}

// A change through a box reaches the selected cell at once but leaves the modified flag alone,
// unlike the menu tools, which set it.
TEST_F(EditorsDisplayTab, AttributeChangesThroughTheBoxesDoNotCountAsModified)
{
    start();
    // Cell 0 starts with all three flags clear, so one Down key takes each box from index 0 to 1.
    selectCell(0);
    const struct {
        const char* box;
        std::uint8_t CellAttributes::*flag;
    } cases[] = {{"cbCmbCharBg", &CellAttributes::background},
                 {"cbCmbCharBlink", &CellAttributes::blink},
                 {"cbCmbCharInvert", &CellAttributes::invert}};
    for (const auto& c : cases) {
        QComboBox* box = child<QComboBox>(*tab, c.box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        EXPECT_EQ(box->currentIndex(), 1);
        EXPECT_EQ(state().screen.attributes[0].*c.flag, 1);
    }
    // Cells 1 and 2 still hold the pattern's values: bit 0 is set in 1 and clear in 2.
    EXPECT_EQ(state().screen.attributes[1].background, 1) << "other cells keep theirs";
    EXPECT_EQ(state().screen.attributes[2].background, 0);
    EXPECT_FALSE(tab->isDisplayModified());
}

// Each tool changes one flag in all the cells, and only after a Yes. A No must leave the cells and
// the modified flag as they were.
TEST_F(EditorsDisplayTab, AttributeToolsAskAndSetEveryCell)
{
    const QString background = "This will change all the character Background attributes.\nContinue?";
    const QString blink = "This will change all the character Blink attributes.\nContinue?";
    const QString invert = "This will change all the character Invert attributes.\nContinue?";
    // Pointers to members let one loop run the six tools: tool names the menu action and flag the
    // attribute it sets.
    const struct {
        QAction* DisplayBuilderMenu::*tool;
        QString question;
        std::uint8_t CellAttributes::*flag;
        std::uint8_t value;
        const char* box;
    } cases[] = {
        {&DisplayBuilderMenu::menuKDMSetAllBgTransparent, background, &CellAttributes::background, 0, "cbCmbCharBg"},
        {&DisplayBuilderMenu::menuKDMSetAllBgGrayLevel, background, &CellAttributes::background, 1, "cbCmbCharBg"},
        {&DisplayBuilderMenu::menuKDMClearAllBlink, blink, &CellAttributes::blink, 0, "cbCmbCharBlink"},
        {&DisplayBuilderMenu::menuKDMSetAllBlink, blink, &CellAttributes::blink, 1, "cbCmbCharBlink"},
        {&DisplayBuilderMenu::menuKDMClearAllInvert, invert, &CellAttributes::invert, 0, "cbCmbCharInvert"},
        {&DisplayBuilderMenu::menuKDMSetAllInvert, invert, &CellAttributes::invert, 1, "cbCmbCharInvert"},
    };
    for (const auto& c : cases) {
        for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
            SCOPED_TRACE(c.question.toStdString() + std::to_string(c.value) + std::to_string(int(answer)));
            // A fresh page for each answer, since the round before may have changed the cells and
            // set the modified flag.
            start();
            selectCell(7);  // 0b111: every flag set
            dialogs.answer(answer);
            (menus.display.*c.tool)->trigger();
            ASSERT_EQ(dialogs.shown().size(), 1u);
            EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Confirmation);
            EXPECT_EQ(dialogs.shown()[0].text, c.question);
            const bool applied = answer == ui::Answer::Yes;
            EXPECT_EQ(tab->isDisplayModified(), applied);
            // All PAL cells are compared. After a No the reference is the fixture's own pattern,
            // which the page never writes to.
            for (int cell = 0; cell < PalCellCount; ++cell)
                ASSERT_EQ(state().screen.attributes[cell].*c.flag, applied ? c.value : screen.attributes[cell].*c.flag)
                    << cell;
            // The box belongs to cell 7, whose flags were all 1. It has to follow a change made by
            // a tool without a new selection.
            EXPECT_EQ(child<QComboBox>(*tab, c.box)->currentIndex(), applied ? c.value : 1);
            // Without this the next round would find two questions where it asserts exactly one.
            dialogs.clear();
        }
    }
}

// Clear writes code 0 and no attributes to all cells but keeps the selection and both file names.
// It differs from the Delete key, which writes the blank 0x20.
TEST_F(EditorsDisplayTab, ClearEmptiesEveryCellAndKeepsTheNames)
{
    start();
    selectCell(33);
    menus.display.menuKDMClearAllData->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList({"This will clear the entire Display Memory Builder.\nContinue?"}));
    for (int cell = 0; cell < PalCellCount; ++cell) {
        ASSERT_EQ(state().screen.codes[cell], 0);
        // The flags are not negative, so a sum of 0 means that all three are clear.
        ASSERT_EQ(state().screen.attributes[cell].background + state().screen.attributes[cell].blink +
                      state().screen.attributes[cell].invert,
                  0);
    }
    expectCellShows(479, 0, *screenFont);
    EXPECT_TRUE(tab->isDisplayModified());
    EXPECT_EQ(state().SelectedCell, 33);
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFile")->text(), "defaultDM.kdm");
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFonts")->text(), "screen font.kcm");
}

// The same cell is tried twice. Cancel must leave code 40 and the flag untouched before the
// confirmed glyph is checked.
TEST_F(EditorsDisplayTab, DoubleClickChangesTheCellThroughThePicker)
{
    start();
    doubleClickWithPicker(cellPoint(40),
                          [this] { QTest::mouseClick(child<QPushButton>(picker, "btCancel"), Qt::LeftButton); });
    EXPECT_TRUE(pickerShown);
    EXPECT_EQ(state().screen.codes[40], 40) << "Cancel changes nothing";
    EXPECT_FALSE(tab->isDisplayModified());

    doubleClickWithPicker(cellPoint(40), [this] { pickGlyphAndOk(0x20); });
    EXPECT_EQ(state().screen.codes[40], 0x20);
    EXPECT_EQ(child<QLabel>(*tab, "lbCmbFontNumber")->text(), "0x20");
    EXPECT_EQ(state().SelectedCell, 40);
    // The top left corner of cell 40, column 10 of row 1. The redraw of the new glyph must not
    // lose the frame.
    EXPECT_EQ(pixelAt(screenPicture(), 10 * 13, 19), 0xFFFFFFFFu) << "the cell is highlighted anew";
    expectCellShows(40, 0x20, *screenFont);
    EXPECT_TRUE(tab->isDisplayModified());
    EXPECT_TRUE(dialogs.shown().empty());
}

// x = 390 is past the 30 columns, so the clicks within the double-click select nothing and the
// picker's answer goes to the cell selected before.
TEST_F(EditorsDisplayTab, DoubleClickRightOfTheLastColumnChangesTheCellSelectedBefore)
{
    start();
    selectCell(61);
    doubleClickWithPicker({390, 5}, [this] { pickGlyphAndOk(0x41); });
    EXPECT_TRUE(pickerShown);
    EXPECT_EQ(state().screen.codes[61], 0x41);
    EXPECT_EQ(state().screen.codes[29], 29) << "the cell beside the pointer keeps its code";
    expectCellShows(61, 0x41, *screenFont);
    EXPECT_TRUE(tab->isDisplayModified());
}

// With the selection still at -1 there is no cell to write to, so the picker must not open at all.
TEST_F(EditorsDisplayTab, DoubleClickWithNoCellEverSelectedOpensNothing)
{
    start();
    doubleClickWithPicker({390, 5}, [this] { pickGlyphAndOk(0x41); });
    EXPECT_FALSE(pickerShown);
    EXPECT_EQ(state().SelectedCell, -1);
    EXPECT_FALSE(tab->isDisplayModified());
    EXPECT_TRUE(std::equal(screen.codes.begin(), screen.codes.end(), state().screen.codes.begin()));
}

TEST_F(EditorsDisplayTab, ClickingTheZoomExplainsHowToChangeACharacter)
{
    start();
    selectCell(3);
    clickAt(*child<ui::ImageControl>(*tab, "imCmbDispZoom"), {50, 50});
    const QString text = "To change a character, double-click in the Display Memory.";
    EXPECT_EQ(takeTexts(), QStringList({text}));
    // A double-click arrives as a press followed by a double-click event, and each of them brings
    // up the hint.
    doubleClickAt(*child<ui::ImageControl>(*tab, "imCmbDispZoom"), {50, 50});
    EXPECT_EQ(takeTexts(), QStringList({text, text})) << "the click and the double click";
}

// On a double-click the picker starts from its own history and not from the cell's code: from the
// last confirmed glyph, or after a Cancel from the glyph last under the pointer.
TEST_F(EditorsDisplayTab, PickerPreSelectsTheLastConfirmedGlyph)
{
    start();
    // First showing: the pointer has never moved over the list, so glyph 0x00 is chosen.
    doubleClickWithPicker(cellPoint(5), [this] { pressOk(); });
    EXPECT_EQ(state().screen.codes[5], 0x00);

    doubleClickWithPicker(cellPoint(6), [this] {
        clickAt(*child<ZoomedImageControl>(picker, "imFontAll"), GlyphPoint(0x7E));
        // Once a glyph has been clicked, moving over others must not change the choice.
        moveTo(*child<ZoomedImageControl>(picker, "imFontAll"), GlyphPoint(0x10));  // on the way to OK
        pressOk();
    });
    EXPECT_EQ(state().screen.codes[6], 0x7E);
    // Cell 7 holds code 7, so a highlight on 0x7E can only come from the glyph confirmed before.
    doubleClickWithPicker(cellPoint(7), [this] {
        const QImage& list = child<ZoomedImageControl>(picker, "imFontAll")->picture();
        EXPECT_EQ(pixelAt(list, 14 * 16 + 2, 7 * 22 + 2), 0xFFFFFFFFu) << "0x7E highlighted";
        EXPECT_EQ(pixelAt(list, 2, 2), 0xFF000000u) << "0x00 not highlighted";
        pressOk();
    });
    EXPECT_EQ(state().screen.codes[7], 0x7E);

    // After a Cancel the glyph last under the pointer is chosen.
    doubleClickWithPicker(cellPoint(8), [this] {
        // Only a move and no click, which is enough to set what the next showing starts from.
        moveTo(*child<ZoomedImageControl>(picker, "imFontAll"), GlyphPoint(0x33));
        QTest::mouseClick(child<QPushButton>(picker, "btCancel"), Qt::LeftButton);
    });
    doubleClickWithPicker(cellPoint(8), [this] { pressOk(); });
    EXPECT_EQ(state().screen.codes[8], 0x33);
}

// Moving the choice has to remove the old highlight, including the one the picker set itself when
// it opened.
TEST_F(EditorsDisplayTab, PickerMovesTheHighlightFromTheFirstPreSelection)
{
    start();
    doubleClickWithPicker(cellPoint(5), [this] {
        // The reference follows the control's picture, so the checks after the click below read
        // the redrawn list.
        const QImage& list = child<ZoomedImageControl>(picker, "imFontAll")->picture();
        EXPECT_EQ(pixelAt(list, 2, 2), 0xFFFFFFFFu) << "0x00 pre-selected";
        clickAt(*child<ZoomedImageControl>(picker, "imFontAll"), GlyphPoint(0x10));
        EXPECT_EQ(pixelAt(list, 2, 2), 0xFF000000u) << "only one glyph highlighted";
        // Glyph 0x10 is column 0 of row 1, so its block starts 22 pixels down.
        EXPECT_EQ(pixelAt(list, 2, 22 + 2), 0xFFFFFFFFu);
        pressOk();
    });
    EXPECT_EQ(state().screen.codes[5], 0x10);
}

// All the ways out that confirm no glyph end with PickedCharacter at -1, and the page then leaves
// the cell alone.
TEST_F(EditorsDisplayTab, PickerCancelsLeaveTheCell)
{
    start();
    const struct {
        const char* name;
        std::function<void(TcmbFontForm&)> inPicker;
    } cases[] = {
        {"OK after a click right of the grid",
         [](TcmbFontForm& p) {
             // The list is 16 * 16 = 256 pixels wide, so x = 258 hits no glyph, and OK then has
             // nothing to confirm.
             clickAt(*child<ZoomedImageControl>(p, "imFontAll"), {258, 40});
             QTest::mouseClick(child<QPushButton>(p, "btOk"), Qt::LeftButton);
         }},
        {"Cancel after choosing",
         [](TcmbFontForm& p) {
             clickAt(*child<ZoomedImageControl>(p, "imFontAll"), GlyphPoint(0x33));
             QTest::mouseClick(child<QPushButton>(p, "btCancel"), Qt::LeftButton);
         }},
        {"close button after choosing",
         [](TcmbFontForm& p) {
             clickAt(*child<ZoomedImageControl>(p, "imFontAll"), GlyphPoint(0x34));
             p.close();
         }},
    };
    // The rounds share one page on purpose: each has to leave cell 100 at code 100 for the next
    // one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        doubleClickWithPicker(cellPoint(100), [this, &c] { c.inPicker(picker); });
        EXPECT_TRUE(pickerShown);
        EXPECT_EQ(picker.PickedCharacter, -1);
        EXPECT_EQ(state().screen.codes[100], 100);
        EXPECT_FALSE(tab->isDisplayModified());
    }
}

// The double-click chooses and confirms in one go; the picker closes without OK being pressed.
TEST_F(EditorsDisplayTab, DoubleClickingAGlyphInThePickerChoosesIt)
{
    start();
    doubleClickWithPicker(cellPoint(2),
                          [this] { doubleClickAt(*child<ZoomedImageControl>(picker, "imFontAll"), GlyphPoint(0xA5)); });
    EXPECT_EQ(state().screen.codes[2], 0xA5);
    EXPECT_FALSE(picker.isVisible());
}

TEST_F(EditorsDisplayTab, SaveWithoutAFontNameWritesNothingButSaveAsDoes)
{
    tab = std::make_unique<DisplayBuilderTab>(menus.display, picker, timedDialog);
    tab->loadDefaultScreen();
    tab->show();
    tab->pgTabsChange(PageShown::OwnPage);
    // Drops the start-up messages about the missing screen and font, so the checks below see only
    // what saving raises.
    dialogs.clear();

    dialogs.enter(path("none.kdm"));
    menus.display.menuFileKDMSave->trigger();
    EXPECT_EQ(dialogs.prompts(), QStringList({"Save As"})) << "the first Save asks for a name";
    // The file opens with three lines ended by CR LF: the device name, the video standard and the
    // font name.
    EXPECT_TRUE(fileBytes("none.kdm").startsWith("KRT2910\r\nPAL\r\n<none>\r\n"));
    EXPECT_EQ(savedDialogsShown, 1);
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFile")->text(), path("none.kdm"));

    const QByteArray before = fileBytes("none.kdm");
    // Makes the screen differ from the file, so a write by the refused Save would change the bytes
    // compared below.
    menus.display.menuKDMNTSC->trigger();
    dialogs.clear();
    menus.display.menuFileKDMSave->trigger();
    EXPECT_EQ(takeTexts(), QStringList({"No fonts file."}));
    EXPECT_EQ(fileBytes("none.kdm"), before);
    EXPECT_TRUE(tab->isDisplayModified());
    EXPECT_EQ(savedDialogsShown, 1);
}

// After a successful Open the page knows its file: Save writes there without a prompt and clears
// the modified flag.
TEST_F(EditorsDisplayTab, SaveAfterOpenWritesBackWithoutAsking)
{
    start();
    DisplayMemoryImage other = patternScreen();
    // NTSC and a single code make the loaded cells easy to tell from the default screen, which is
    // PAL with a running pattern.
    other.standard = VideoStandard::NTSC;
    other.codes.fill(0x11);
    writeScreen("other.kdm", other, "defaultCM.kcm");
    dialogs.enter(path("other.kdm"));
    menus.display.menuFileKDMOpen->trigger();
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFile")->text(), path("other.kdm"));
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFonts")->text(), "defaultCM.kcm");
    EXPECT_EQ(state().screen.standard, VideoStandard::NTSC);
    EXPECT_EQ(state().screen.codes[389], 0x11);
    // An NTSC load replaces cells 0 to 389 only. Cell 390 still holds 134 from the default screen.
    EXPECT_EQ(state().screen.codes[390], 390 % 256) << "cells past NTSC keep what they held";
    EXPECT_TRUE(state().font == *defaultFont);
    expectCellShows(0, 0x11, *defaultFont);

    selectCell(0);
    doubleClickWithPicker(cellPoint(0), [this] { pickGlyphAndOk(0x22); });
    // Clears the prompt of the Open, so that an empty list below really means that Save did not
    // ask.
    dialogs.clear();
    menus.display.menuFileKDMSave->trigger();
    EXPECT_TRUE(dialogs.prompts().isEmpty()) << "no name asked";
    EXPECT_FALSE(tab->isDisplayModified());
    EXPECT_EQ(savedDialogsShown, 1);
    CellCodes codes{};
    CellAttributeBytes attributes{};
    // The file is read back from disk, so the check covers what was written and not what the page
    // holds.
    ASSERT_TRUE(ReadDisplayMemoryFile(codes, attributes, path("other.kdm")));
    EXPECT_EQ(codes[0], 0x22);
    EXPECT_EQ(codes[1], 0x11);
    EXPECT_TRUE(fileBytes("other.kdm").startsWith("KRT2910\r\nNTSC\r\ndefaultCM.kcm\r\n"));
}

// A Save As that fails must neither adopt the new name nor clear the modified flag.
TEST_F(EditorsDisplayTab, AFailedSaveKeepsTheFlagAndAsksForANameNextTime)
{
    start();
    // Choosing PAL on a screen that is already PAL serves here to set the modified flag that the
    // failed save has to keep.
    menus.display.menuKDMPAL->trigger();
    // The folder does not exist, so the file cannot be created.
    const QString unwritable = path("missing-folder/screen.kdm");
    dialogs.enter(unwritable);
    menus.display.menuFileKDMSaveAs->trigger();
    EXPECT_EQ(takeTexts(), QStringList({"Error - Can't save to Display Memory data file: " + unwritable +
                                        "\nNo such file or directory."}));
    EXPECT_TRUE(tab->isDisplayModified());
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFile")->text(), "defaultDM.kdm");
    EXPECT_EQ(savedDialogsShown, 0);
    menus.display.menuFileKDMSave->trigger();
    EXPECT_EQ(dialogs.prompts(), QStringList({"Save As"})) << "the next Save asks for a name";
}

// Declining to overwrite leaves the page without a file to write back to, so a following Save has
// to ask again.
TEST_F(EditorsDisplayTab, SaveAsOverAnExistingFileAnsweredNoKeepsItAndItsName)
{
    start();
    writeScreen("kept.kdm", patternScreen(), "defaultCM.kcm");
    const QByteArray before = fileBytes("kept.kdm");
    // The cleared screen differs from kept.kdm, so an unwanted write would show in the bytes.
    menus.display.menuKDMClearAllData->trigger();
    dialogs.clear();
    dialogs.enter(path("kept.kdm"));
    dialogs.answer(ui::Answer::No);
    menus.display.menuFileKDMSaveAs->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList({"Overwrite?"}));
    EXPECT_EQ(fileBytes("kept.kdm"), before);
    menus.display.menuFileKDMSave->trigger();
    // The list was not cleared in between: one prompt comes from Save As and the second from Save.
    EXPECT_EQ(dialogs.prompts(), QStringList({"Save As", "Save As"})) << "Save does not write to the declined file";
    EXPECT_EQ(fileBytes("kept.kdm"), before);
}

// The question about unsaved data comes before the file prompt, so after a No the list of prompts
// is empty.
TEST_F(EditorsDisplayTab, OpenKeepsTheModifiedFlagAndAsksFirst)
{
    start();
    writeScreen("other.kdm", patternScreen(), "defaultCM.kcm");
    menus.display.menuKDMSetAllBlink->trigger();
    dialogs.clear();
    dialogs.answer(ui::Answer::No);
    menus.display.menuFileKDMOpen->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList({"The Display Memory data has not been saved\nContinue?"}));
    EXPECT_TRUE(dialogs.prompts().isEmpty());

    dialogs.clear();
    dialogs.enter(path("other.kdm"));
    menus.display.menuFileKDMOpen->trigger();
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFile")->text(), path("other.kdm"));
    // The tool above set blink in every cell, and the pattern has it clear in cell 0, so 0 can
    // only come from the file.
    EXPECT_EQ(state().screen.attributes[0].blink, 0) << "the file's attributes";
    EXPECT_TRUE(tab->isDisplayModified()) << "an Open does not clear the flag";
}

// A load has to be all or nothing: the screen, the standard, the font and the name survive a file
// that breaks off.
TEST_F(EditorsDisplayTab, OpeningADamagedFileKeepsTheScreen)
{
    start();
    DisplayMemoryImage other = patternScreen();
    other.standard = VideoStandard::NTSC;
    other.codes.fill(0x11);
    writeScreen("damaged.kdm", other, "defaultCM.kcm");
    QByteArray bytes = fileBytes("damaged.kdm");
    // Cutting the end leaves the header and the first cells readable. A load that filled the
    // screen while reading would leave NTSC and code 0x11 behind.
    bytes.chop(40);
    QFile file(path("damaged.kdm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    // Closed before the Open so that the shortened content is on disk when the page reads it.
    file.close();

    dialogs.enter(path("damaged.kdm"));
    menus.display.menuFileKDMOpen->trigger();
    EXPECT_EQ(takeTexts(), QStringList({"Error - Format problem in Display Memory file.\nMake certain \"" +
                                            path("damaged.kdm") + "\" is a Display Memory file for the KRT2910.",
                                        NotInitialized}));
    EXPECT_EQ(state().screen.standard, VideoStandard::PAL);
    EXPECT_EQ(state().screen.codes[0], 0) << "no cell of the damaged file reaches the screen";
    EXPECT_EQ(state().screen.codes[1], 1);
    EXPECT_TRUE(state().font == *screenFont);
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFile")->text(), "defaultDM.kdm");
    dialogs.clear();
    // Entering nothing cancels the prompt, so the test sees that Save asks but writes no file.
    dialogs.enter(std::nullopt);
    menus.display.menuFileKDMSave->trigger();
    EXPECT_EQ(dialogs.prompts(), QStringList({"Save As"})) << "Save asks for a name";
}

// The button changes only the font the screen is drawn with, so the modified flag stays clear. A
// font that cannot be read leaves the old one and its name in place.
TEST_F(EditorsDisplayTab, TheFontButtonLoadsAnotherDisplayFont)
{
    start();
    writeFont("third.kcm", *patternFont(0));
    dialogs.enter(path("third.kcm"));
    QTest::mouseClick(child<QPushButton>(*tab, "btCmbLoadFonts"), Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFonts")->text(), path("third.kcm"));
    EXPECT_TRUE(state().font == *patternFont(0));
    expectCellShows(100, 100, *patternFont(0));
    EXPECT_FALSE(tab->isDisplayModified());

    QFile damaged(path("damaged.kcm"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // A valid first line followed by a single data line, so the format error is met after reading
    // has begun.
    damaged.write("KRT2910\r\n01010101\r\n");
    damaged.close();
    dialogs.enter(path("damaged.kcm"));
    QTest::mouseClick(child<QPushButton>(*tab, "btCmbLoadFonts"), Qt::LeftButton);
    // Two messages again: the format problem with its reason, then the page's report that the font
    // was not opened.
    EXPECT_EQ(takeTexts(), QStringList({"Error - Format problem in Character Memory file.\nMake certain \"" +
                                            path("damaged.kcm") + "\" is a Character Memory file for the KRT2910.",
                                        "Error opening Character Memory file " + path("damaged.kcm") + "."}));
    EXPECT_TRUE(state().font == *patternFont(0)) << "the font stays whole";
    EXPECT_EQ(child<QLineEdit>(*tab, "edCharFonts")->text(), path("third.kcm"));
}

// The file changes under the same name. Leaving the page must not pick up the change; coming back
// must.
TEST_F(EditorsDisplayTab, TurningToThePageReloadsTheDisplayFont)
{
    start();
    writeFont("screen font.kcm", *patternFont(0));
    tab->pgTabsChange(PageShown::OtherPage);
    expectCellShows(10, 10, *screenFont);
    tab->pgTabsChange(PageShown::OwnPage);
    EXPECT_TRUE(dialogs.shown().empty());
    expectCellShows(10, 10, *patternFont(0));
}

// The tools are enabled on the own page only. The file entries and the Save shortcut stay on when
// register access follows the own page, and go off on another page.
TEST_F(EditorsDisplayTab, MenusFollowThePage)
{
    start();
    const DisplayBuilderMenu& m = menus.display;
    const QKeySequence ctrlS("Ctrl+S");
    const struct {
        PageShown page;
        bool tools, files;
        QKeySequence shortcut;
    } cases[] = {
        {PageShown::OwnPage, true, true, ctrlS},  {PageShown::RegisterAccess, false, true, ctrlS},
        {PageShown::OtherPage, false, false, {}}, {PageShown::RegisterAccess, false, false, {}},
        {PageShown::OtherPage, false, false, {}},
    };
    // The cases form one walk through the pages and cannot be reordered. RegisterAccess keeps the
    // file entries as they were, so it expects them on after OwnPage and off after OtherPage.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        tab->pgTabsChange(c.page);
        // The submenu itself stays open to the user on every page; only its entries are switched.
        EXPECT_TRUE(m.menuKDMTools->menuAction()->isEnabled());
        for (QAction* tool : {m.menuKDMNTSC, m.menuKDMPAL, m.menuKDMSetAllBgTransparent, m.menuKDMSetAllBgGrayLevel,
                              m.menuKDMClearAllBlink, m.menuKDMSetAllBlink, m.menuKDMClearAllInvert,
                              m.menuKDMSetAllInvert, m.menuKDMClearAllData})
            EXPECT_EQ(tool->isEnabled(), c.tools);
        for (QAction* file : {m.menuFileKDMOpen, m.menuFileKDMSave, m.menuFileKDMSaveAs})
            EXPECT_EQ(file->isEnabled(), c.files);
        EXPECT_EQ(m.menuFileKDMSave->shortcut(), c.shortcut);
    }
}

// The screen from the keyboard: typing, the cursor, the selection and the clipboard.
class EditorsDisplayKeys : public EditorsDisplayTab {
protected:
    void SetUp() override
    {
        start();
        // Giving the screen the focus with no cell selected selects cell 0, where the typing tests
        // begin.
        tab->focusScreen();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(child<ZoomedImageControl>(*tab, "imCmbDispAll"), key, modifiers);
    }
    // Each character as a key of a keyboard that has it.
    void type(const QString& text)
    {
        // The key code is unknown and only the text is set, so the page has to go by the
        // character. This also covers characters such as the degree sign.
        for (const QChar character : text) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
            QApplication::sendEvent(child<ZoomedImageControl>(*tab, "imCmbDispAll"), &key);
        }
    }
    QByteArray row(int cell, int count) const
    {
        // Copies the raw codes by number and length, so a code of 0 does not end the result. The
        // count may run past a row's end: row(29, 4) gives cells 29 to 32.
        return QByteArray(reinterpret_cast<const char*>(state().screen.codes.data()) + cell, count);
    }
};

// Typed characters get the same codes as the text conversion gives them, and a run of typing is
// undone as a whole.
TEST_F(EditorsDisplayKeys, TypingWritesWhatTheScreenTextCommandWouldAndIsOneUndoStep)
{
    EXPECT_EQ(state().SelectedCell, 0);
    EXPECT_TRUE(child<QComboBox>(*tab, "cbCmbCharBg")->isEnabled()) << "the first cell is shown";
    // Eleven characters, of which ten fit Latin-1. The euro sign at the end must neither write a
    // cell nor move the cursor on from 10.
    type(QString::fromUtf8("HELLO 21\u00B0C\u20AC"));
    DisplayMemoryImage text;
    // The literal is split after the degree sign because a following C would be read as another
    // digit of the hex escape.
    ASSERT_TRUE(screenFromText(text,
                               "HELLO 21\xC2\xB0"
                               "C",
                               VideoStandard::PAL, "screen.txt"));
    EXPECT_EQ(row(0, 10), QByteArray(reinterpret_cast<const char*>(text.codes.data()), 10));
    EXPECT_EQ(state().screen.codes[10], 10) << "a character outside Latin-1 is not typed";
    EXPECT_EQ(state().SelectedCell, 10) << "the cursor is the selected cell";
    EXPECT_EQ(child<QLabel>(*tab, "lbCmbFontNumber")->text(), "0x0A");
    EXPECT_EQ(state().screen.attributes[1], screen.attributes[1]) << "typing keeps the attributes";
    EXPECT_TRUE(tab->isDisplayModified());
    expectCellShows(0, 'H', *screenFont);
    EXPECT_EQ(tab->undoName(), "Typing");
    // One undo restores all ten cells and, with no step left, clears the modified flag too.
    tab->undo();
    EXPECT_EQ(row(0, 10), QByteArray(reinterpret_cast<const char*>(screen.codes.data()), 10));
    EXPECT_FALSE(tab->canUndo());
    EXPECT_FALSE(tab->isDisplayModified());
    EXPECT_EQ(tab->redoName(), "Typing");
}

// The arrow keys stop at the row start and in the last row instead of wrapping, while Backspace
// does go on into the row before.
TEST_F(EditorsDisplayKeys, KeysMoveTheCursorAndErase)
{
    const struct {
        const char* name;
        int from;
        Qt::Key key;
        int to;
    } moves[] = {
        {"Right", 0, Qt::Key_Right, 1},    {"Left at the row start", 30, Qt::Key_Left, 30},
        {"Down", 3, Qt::Key_Down, 33},     {"Up", 33, Qt::Key_Up, 3},
        {"End", 31, Qt::Key_End, 59},      {"Home", 59, Qt::Key_Home, 30},
        {"Enter", 47, Qt::Key_Return, 60}, {"Down in the last row", 470, Qt::Key_Down, 470},
    };
    // Each move starts from a new selection, so the cases do not depend on one another. Enter goes
    // to the start of the next row, from 47 to 60.
    for (const auto& m : moves) {
        selectCell(m.from);
        press(m.key);
        EXPECT_EQ(state().SelectedCell, m.to) << m.name;
        EXPECT_EQ(child<QGroupBox>(*tab, "gbCmbCharAddr")->title(), QString("Display %1 Address").arg(m.to)) << m.name;
    }
    EXPECT_FALSE(tab->isDisplayModified());

    selectCell(31);
    type("AB");
    press(Qt::Key_Backspace);
    // A is in cell 31, the erased B in 32 is a blank, and cell 33 still has its own code 33, which
    // is 0x21.
    EXPECT_EQ(row(31, 3), QByteArray("A \x21"));
    EXPECT_EQ(state().SelectedCell, 32);
    EXPECT_EQ(state().screen.attributes[32], CellAttributes{}) << "erased to a blank";
    // From 32 the three presses erase cells 31, 30 and 29; the last one crosses from row 1 into
    // row 0.
    for (int times = 0; times < 3; ++times)
        press(Qt::Key_Backspace);
    EXPECT_EQ(row(29, 4), QByteArray("    "));
    EXPECT_EQ(state().SelectedCell, 29) << "Backspace goes on to the row before";
    EXPECT_EQ(tab->undoName(), "Typing");
    press(Qt::Key_Left);
    // Delete blanks the cell under the cursor, here 28, and starts an undo step of its own.
    press(Qt::Key_Delete);
    EXPECT_EQ(state().screen.codes[28], ' ');
    EXPECT_EQ(tab->undoName(), "Delete");
    // The first undo takes back the Delete, the second the typing together with all four
    // Backspaces.
    tab->undo();
    tab->undo();
    EXPECT_EQ(row(29, 4), QByteArray("\x1D\x1E\x1F\x20")) << "typing and erasing made one step";
}

// Shift with the arrows spans a rectangle between the first cell and the cursor: from 32 to 63 it
// holds 32, 33, 62 and 63, not the run of cells between them.
TEST_F(EditorsDisplayKeys, ARectangleSelectedWithShiftIsCopiedPastedCutAndCleared)
{
    selectCell(32);
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(state().SelectedCell, 63);
    EXPECT_EQ(pixelAt(screenPicture(), 2 * 13, 19), 0xFFFFFFFFu) << "the selected cells are framed";
    // The bottom right corner of the frame, at the right edge of column 3 and the lower edge of
    // row 1, is not the outer corner of the whole block but still has to be white.
    EXPECT_EQ(pixelAt(screenPicture(), 4 * 13, 2 * 19), 0xFFFFFFFFu);
    press(Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->hasFormat(CellBlockMimeType));
    // The plain text has one line for each row of the block, each ended by a newline: codes 32 and
    // 33, then 62 and 63.
    EXPECT_EQ(copied->text(), QString::fromLatin1("\x20\x21\n\x3E\x3F\n"));

    selectCell(100);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(row(100, 2), QByteArray("\x20\x21"));
    EXPECT_EQ(row(130, 2), QByteArray("\x3E\x3F"));
    // Cell 63 has all three flags set, while 131 had no invert before, so the comparison shows
    // that the attributes came along.
    EXPECT_EQ(state().screen.attributes[131], screen.attributes[63]) << "with their attributes";
    EXPECT_EQ(tab->undoName(), "Paste");

    // Paste leaves the pasted block selected, so the key acts on it at once. Its blink flags are
    // mixed, clear in the upper row and set in the lower, and the key sets them all.
    press(Qt::Key_B, Qt::ControlModifier);
    for (int cell : {100, 101, 130, 131})
        EXPECT_EQ(state().screen.attributes[cell].blink, 1) << cell;
    EXPECT_EQ(tab->undoName(), "Blink");
    press(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(tab->undoName(), "Invert");

    press(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(row(100, 2), QByteArray("  "));
    EXPECT_EQ(state().screen.attributes[131], CellAttributes{});
    EXPECT_EQ(tab->undoName(), "Cut");
    // Takes back the Cut alone; the paste before it stays.
    tab->undo();
    EXPECT_EQ(row(100, 2), QByteArray("\x20\x21"));
    EXPECT_TRUE(tab->isDisplayModified());
}

// Text without cell data is laid out as a block from the selected cell, one row a line, and its
// cells lose their attributes.
TEST_F(EditorsDisplayKeys, TextFromAnotherProgramPastesAsTypedAndOtherTextIsRefused)
{
    QGuiApplication::clipboard()->setText("KRT\r\n29");
    selectCell(62);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(row(62, 3), QByteArray("KRT"));
    // The shorter line is filled up with a blank to the width of the longer one; cell 94 would
    // otherwise still hold code 94.
    EXPECT_EQ(row(92, 3), QByteArray("29 "));
    EXPECT_EQ(state().screen.attributes[62], CellAttributes{});

    QGuiApplication::clipboard()->setText(QString::fromUtf8("\u20AC5"));
    selectCell(200);
    press(Qt::Key_V, Qt::ControlModifier);
    // A character outside Latin-1 refuses the paste with a message, whereas the same character
    // typed is passed over silently.
    EXPECT_EQ(takeTexts(), QStringList({"Error - Can't paste the text: character U+20AC is not in Latin-1"}));
    EXPECT_EQ(state().screen.codes[200], 200);
}

// The rectangle runs from where the drag began to where it ended. Ending on cell 3 leaves column 3
// of rows 0 and 1, so cell 34, crossed on the way, is not part of it.
TEST_F(EditorsDisplayKeys, ADragSelectsARectangle)
{
    dragAcross(*child<ZoomedImageControl>(*tab, "imCmbDispAll"), {cellPoint(33), cellPoint(34), cellPoint(3)});
    EXPECT_EQ(state().SelectedCell, 3);
    press(Qt::Key_Delete);
    EXPECT_EQ(row(3, 1) + row(33, 1), QByteArray("  "));
    EXPECT_EQ(state().screen.codes[2], 2);
    EXPECT_EQ(state().screen.codes[34], 34);
}

TEST_F(EditorsDisplayKeys, F2OpensThePickerOnTheCellsCodeWhichTakesArrowsCharactersAndHexCodes)
{
    selectCell(40);
    bool opened = false;
    // The local flag can be captured by reference because the reaction runs while the F2 key below
    // is being handled.
    whenShown(picker, [&] {
        opened = true;
        // Unlike a double-click, F2 starts the picker from the code the cell holds.
        EXPECT_EQ(picker.PickedCharacter, 40) << "opens on the cell's code";
        QWidget* list = child<ZoomedImageControl>(picker, "imFontAll");
        QTest::keyClick(list, Qt::Key_Right);
        EXPECT_EQ(picker.PickedCharacter, 41);
        QTest::keyClick(list, Qt::Key_Down);
        // Down moves by one row of the list, 16 glyphs: 41 + 16 = 57.
        EXPECT_EQ(picker.PickedCharacter, 57);
        QTest::keyClicks(list, "Q");
        EXPECT_EQ(picker.PickedCharacter, 'Q');
        // The four keys are taken together as a hex code; otherwise the choice would end on the
        // glyph of the letter e.
        QTest::keyClicks(list, "0x7e");
        EXPECT_EQ(picker.PickedCharacter, 0x7E);
        QTest::keyClick(list, Qt::Key_Return);
    });
    press(Qt::Key_F2);
    EXPECT_TRUE(opened);
    EXPECT_EQ(state().screen.codes[40], 0x7E);
    EXPECT_TRUE(tab->isDisplayModified());
}

}  // namespace
}  // namespace kit::test

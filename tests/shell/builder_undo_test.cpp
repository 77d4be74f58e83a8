// Undo and redo in both builders, through the main window's keys and Edit menu.
#include "tests/shell/builder_window.h"

#include "kit/display/tab/display_builder_tab.h"
#include "kit/font/glyph_rendering.h"
#include "kit/font/tab/character_builder_tab.h"
#include "tests/support/qt_printers.h"
#include "tests/support/form_child.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

using ui::test::child;

namespace kit::test {
namespace {

// Held in a base class of its own so that the connection is constructed before BuilderWindow,
// whose constructor takes a reference to it. As a member of BuilderUndo it would come to life only
// after that base.
struct StandalonePort {
    kit::PortConnection connection;
};

// What the character builder holds, with the editor's caption.
struct CharacterStep {
    CharacterPixelImage font;
    GlyphPixels buffer;
    int selected;
    bool fontModified;
    bool characterModified;
    // Read from the group box on the form, so comparing two steps also tests what the user sees
    // and not just the tab's state.
    QString caption;

    // The defaulted comparison covers all six members, so a field added here is checked by the
    // undo tests without further work.
    bool operator==(const CharacterStep&) const = default;
};

// Takes the state as it is at the moment of the call. Tests call it right after an edit and
// compare it with a later call once undo or redo has run.
CharacterStep stepOf(const CharacterBuilderTab& tab)
{
    const CharacterBuilderState& s = tab.state();
    return {s.font,         s.EditBuffer,        s.SelectedCharacter,
            s.FontModified, s.CharacterModified, child<QGroupBox>(tab, "gbFontZoom")->title()};
}

// Unlike CharacterStep it holds no caption; UndoingAnAttributeShowsTheCellWithItsFormerValue
// checks the display builder's controls instead.
struct DisplayStep {
    DisplayMemoryImage screen;
    bool modified;
    int selected;

    bool operator==(const DisplayStep&) const = default;
};

DisplayStep stepOf(const DisplayBuilderTab& tab)
{
    return {tab.state().screen, tab.state().DisplayModified, tab.state().SelectedCell};
}

// The order of the bases matters: StandalonePort comes first because bases are constructed in the
// order listed and BuilderWindow is given its connection.
class BuilderUndo : public StandalonePort, public BuilderWindow {
protected:
    BuilderUndo() : BuilderWindow(connection) {}

    CharacterBuilderTab& fonts() { return *child<CharacterBuilderTab>(form, "tbFontMem"); }
    DisplayBuilderTab& screens() { return *child<DisplayBuilderTab>(form, "tbCharMem"); }
    // Selects by a real click in the font list, so the selection takes the same path as a user's.
    // Glyph 0x41 is in column 1 of row 4 and is clicked at (24, 98).
    void selectGlyph(int glyph) { clickAt(*child<ZoomedImageControl>(fonts(), "imFontAll"), GlyphPoint(glyph)); }
    void clickPixel(int column, int row)
    {
        clickAt(*child<ZoomedImageControl>(fonts(), "imFontZoom"), editorPoint(column, row));
    }

    // Switches the combo box to its other item with the keyboard, as a user does.
    static void toggleWithKeys(QComboBox& box)
    {
        // Down on the last item or Up on the first would change nothing, so the key depends on the
        // current item. The box is expected to hold two items.
        QTest::keyClick(&box, box.currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    // Undoes every step with Ctrl+Z back to the first, then redoes them with both redo keys.
    template <typename Step, typename Tab>
    void expectStepsUndoneAndRedone(const std::vector<Step>& steps, Tab& tab)
    {
        // The vector holds states, not edits: n states need n - 1 undos. It must have at least one
        // entry, because size() - 1 is unsigned and would wrap on an empty vector. Counting down
        // to 1 keeps i - 1 at 0 or above.
        for (std::size_t i = steps.size() - 1; i > 0; --i) {
            SCOPED_TRACE(testing::Message() << "undo to step " << i - 1);
            undo();
            EXPECT_TRUE(stepOf(tab) == steps[i - 1]);
        }
        // With the first state reached nothing may be left to undo. This catches an edit that made
        // two history entries, and it requires steps[0] to be taken before the first undoable
        // edit.
        EXPECT_FALSE(child<QAction>(form, "menuEditUndo")->isEnabled());
        for (std::size_t i = 1; i < steps.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "redo to step " << i);
            // Odd steps use Ctrl+Shift+Z and even ones Ctrl+Y, so a list of three or more states
            // exercises both shortcuts on the same history.
            if (i % 2)
                redoWithShift();
            else
                redoWithY();
            EXPECT_TRUE(stepOf(tab) == steps[i]);
        }
        EXPECT_FALSE(child<QAction>(form, "menuEditRedo")->isEnabled());
    }
};

// Records eight states with seven undoable steps between them: pixel, new selection, paste, flip,
// all black, update and clear. Each state must be recorded directly after its edit, since the
// helper expects one undo per entry.
TEST_F(BuilderUndo, EveryEditOfTheCharacterBuilderIsUndoneAndRedone)
{
    activate();
    turnTo(2);
    std::vector<CharacterStep> steps;
    // This selection is made before any edit and must not enter the history, as Undo has to be
    // disabled again once steps[0] is restored.
    selectGlyph(0x41);
    steps.push_back(stepOf(fonts()));
    clickPixel(0, 0);
    steps.push_back(stepOf(fonts()));
    // No state is recorded after the copy: copying and selecting the next glyph have to make up a
    // single undo step between them.
    child<QAction>(form, "menuKCMCopy")->trigger();
    selectGlyph(0x42);
    steps.push_back(stepOf(fonts()));
    child<QAction>(form, "menuKCMPaste")->trigger();
    steps.push_back(stepOf(fonts()));
    child<QAction>(form, "menuKCMFlipVertical")->trigger();
    steps.push_back(stepOf(fonts()));
    child<QAction>(form, "menuKCMSetAllBlack")->trigger();
    steps.push_back(stepOf(fonts()));
    QTest::mouseClick(child<QPushButton>(fonts(), "btFontUpdate"), Qt::LeftButton);
    steps.push_back(stepOf(fonts()));
    child<QAction>(form, "menuKCMClearAllData")->trigger();
    steps.push_back(stepOf(fonts()));

    // steps[5] is the state after Set All Black, which changes only the glyph in the editor. The
    // font itself counts as modified from steps[6] on, after the update button has been clicked.
    EXPECT_FALSE(steps[5].fontModified);
    EXPECT_TRUE(steps[6].fontModified);
    // Neighbouring states have to differ, or an undo that does nothing would pass the comparison
    // in the helper unnoticed.
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_FALSE(steps[i] == steps[i - 1]) << "step " << i << " changed something";
    expectStepsUndoneAndRedone(steps, fonts());
}

TEST_F(BuilderUndo, UndoingPutsTheGlyphBackIntoTheEditorAndTheList)
{
    activate();
    turnTo(2);
    selectGlyph(0x30);
    const CharacterStep before = stepOf(fonts());
    // Three edits follow, to the editor, the font and then the whole memory, and the three undos
    // below take them back in reverse order.
    child<QAction>(form, "menuKCMSetAllWhite")->trigger();
    QTest::mouseClick(child<QPushButton>(fonts(), "btFontUpdate"), Qt::LeftButton);
    child<QAction>(form, "menuKCMClearAllData")->trigger();
    EXPECT_FALSE(child<QAction>(form, "menuKCMCopy")->isEnabled());
    undo();
    undo();
    undo();
    EXPECT_TRUE(stepOf(fonts()) == before);
    EXPECT_TRUE(child<QAction>(form, "menuKCMCopy")->isEnabled()) << "the glyph tools work on the glyph again";
    EXPECT_FALSE(child<QPushButton>(fonts(), "btFontUpdate")->font().bold());
    // Pixel (1, 1) lies inside the editor's top left square, which shows buffer[0]. Setting the
    // alpha bits on both sides leaves only the colours to be compared.
    EXPECT_EQ(child<ZoomedImageControl>(fonts(), "imFontZoom")->picture().pixel(1, 1) | 0xFF000000u,
              pixelColour(before.buffer[0]) | 0xFF000000u);
    // Glyph 0x30 is in column 0 of row 3, so the point read is (2, 68), two pixels in from the
    // corner of its place in the list. White there means that the frame is drawn around it again.
    EXPECT_EQ(child<ZoomedImageControl>(fonts(), "imFontAll")->picture().pixel(0x30 % 16 * 16 + 2, 0x30 / 16 * 22 + 2) |
                  0xFF000000u,
              0xFFFFFFFFu)
        << "the selection frame";
}

// Six states with five edits between them: an attribute, a glyph, inversion of all cells, the
// video standard and the clearing of all data.
TEST_F(BuilderUndo, EveryEditOfTheDisplayBuilderIsUndoneAndRedone)
{
    activate();
    turnTo(1);
    std::vector<DisplayStep> steps;
    clickAt(*child<ZoomedImageControl>(screens(), "imCmbDispAll"), cellPoint(35));
    steps.push_back(stepOf(screens()));
    toggleWithKeys(*child<QComboBox>(screens(), "cbCmbCharBlink"));
    steps.push_back(stepOf(screens()));
    // The double-click lands on cell 35, which is already selected, so the change of glyph has to
    // count as one step and not bring a selection step with it.
    changeCell(35, 0x5A);
    steps.push_back(stepOf(screens()));
    child<QAction>(form, "menuKDMSetAllInvert")->trigger();
    steps.push_back(stepOf(screens()));
    child<QAction>(form, "menuKDMNTSC")->trigger();
    steps.push_back(stepOf(screens()));
    child<QAction>(form, "menuKDMClearAllData")->trigger();
    steps.push_back(stepOf(screens()));

    EXPECT_EQ(steps[2].screen.codes[35], 0x5A);
    EXPECT_FALSE(steps[1].modified) << "an attribute alone leaves the screen unmodified";
    // The glyph code, unlike the attribute before it, marks the screen as modified. Both flags are
    // part of the recorded steps, so undo has to restore this difference too.
    EXPECT_TRUE(steps[2].modified);
    for (std::size_t i = 1; i < steps.size(); ++i)
        EXPECT_FALSE(steps[i] == steps[i - 1]) << "step " << i << " changed something";
    expectStepsUndoneAndRedone(steps, screens());
}

TEST_F(BuilderUndo, UndoingAnAttributeShowsTheCellWithItsFormerValue)
{
    activate();
    turnTo(1);
    clickAt(*child<ZoomedImageControl>(screens(), "imCmbDispAll"), cellPoint(64));
    const int before = child<QComboBox>(screens(), "cbCmbCharInvert")->currentIndex();
    // QTest::keyClick delivers the key to the box without moving the focus there, so the focus is
    // set by hand. The check after the undo depends on it.
    child<QComboBox>(screens(), "cbCmbCharInvert")->setFocus();
    toggleWithKeys(*child<QComboBox>(screens(), "cbCmbCharInvert"));
    undo();
    EXPECT_TRUE(child<QComboBox>(screens(), "cbCmbCharInvert")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(screens(), "cbCmbCharInvert"))
        << "the focus stays where the edit was";
    EXPECT_FALSE(child<QLineEdit>(screens(), "edCharFonts")->hasSelectedText());
    EXPECT_EQ(child<QComboBox>(screens(), "cbCmbCharInvert")->currentIndex(), before);
    // The index in the box and the stored attribute are the same number, so one value serves for
    // both checks.
    EXPECT_EQ(screens().state().screen.attributes[64].invert, before);
    EXPECT_EQ(child<QGroupBox>(screens(), "gbCmbCharAttr")->title(), "Display 64 Attributes");
}

// Leaves one edit on the font page, then edits and undoes on the display page. Coming back, the
// font must be as it was left, with its own step still to undo.
TEST_F(BuilderUndo, EachBuilderKeepsItsOwnHistoryAndTheEditItemsFollowThePage)
{
    activate();
    EXPECT_FALSE(child<QAction>(form, "menuEditUndo")->isEnabled());
    turnTo(2);
    selectGlyph(0x20);
    clickPixel(3, 3);
    const CharacterStep edited = stepOf(fonts());
    turnTo(1);
    EXPECT_FALSE(child<QAction>(form, "menuEditUndo")->isEnabled()) << "nothing edited on this page";
    child<QAction>(form, "menuKDMSetAllBlink")->trigger();
    EXPECT_TRUE(child<QAction>(form, "menuEditUndo")->isEnabled());
    undo();
    EXPECT_FALSE(screens().isDisplayModified());
    EXPECT_FALSE(child<QAction>(form, "menuEditUndo")->isEnabled());
    EXPECT_TRUE(child<QAction>(form, "menuEditRedo")->isEnabled());
    turnTo(0);
    EXPECT_FALSE(child<QAction>(form, "menuEditUndo")->isEnabled());
    EXPECT_FALSE(child<QAction>(form, "menuEditRedo")->isEnabled());
    // The keys are pressed on a page without a history. Were they passed on to a builder, the
    // comparison with the edited font below would fail.
    undo();
    turnTo(2);
    EXPECT_TRUE(stepOf(fonts()) == edited) << "the other page's undo left the font alone";
    EXPECT_TRUE(child<QAction>(form, "menuEditUndo")->isEnabled());
    // The only undo that did anything was on the display page, so the font page has nothing to
    // redo.
    EXPECT_FALSE(child<QAction>(form, "menuEditRedo")->isEnabled());
}

TEST_F(BuilderUndo, AHundredStepsCanBeUndone)
{
    activate();
    turnTo(2);
    selectGlyph(0x61);
    std::vector<GlyphPixels> buffers;
    // Makes 101 edits, one more than can be undone. With 12 columns to a row the last one, edit
    // 100, falls on column 4 of row 8, so no pixel is clicked twice and the buffers stay distinct.
    for (int edit = 0; edit <= 100; ++edit) {
        clickPixel(edit % 12, edit / 12);
        buffers.push_back(fonts().state().EditBuffer);
    }
    for (int step = 0; step < 100; ++step)
        undo();
    EXPECT_EQ(fonts().state().EditBuffer, buffers.front()) << "the state after the first of 101 edits";
    // The first edit is still in the buffer, yet Undo is disabled: the history keeps 100 steps and
    // has let go of the oldest.
    EXPECT_FALSE(child<QAction>(form, "menuEditUndo")->isEnabled());
    for (int step = 0; step < 100; ++step)
        redoWithY();
    EXPECT_EQ(fonts().state().EditBuffer, buffers.back());
}

// The edits are pixel, update, save, pixel, update. The saved state thus lies two steps from
// either end of the history, and the flag must be clear there and set at both ends.
TEST_F(BuilderUndo, TheModifiedFlagFollowsUndoBackToTheSavedFont)
{
    activate();
    turnTo(2);
    const QString saved = files.filePath("saved.kcm");
    selectGlyph(0x41);
    clickPixel(1, 1);
    QTest::mouseClick(child<QPushButton>(fonts(), "btFontUpdate"), Qt::LeftButton);
    // The name is handed over before the menu item is triggered, because the file dialog has to be
    // answered while trigger() is still running.
    dialogs.enter(saved);
    child<QAction>(form, "menuFileKCMSaveAs")->trigger();
    ASSERT_FALSE(fonts().isFontModified());
    clickPixel(2, 2);
    QTest::mouseClick(child<QPushButton>(fonts(), "btFontUpdate"), Qt::LeftButton);
    EXPECT_TRUE(fonts().isFontModified());

    // Takes back the second update and then the second pixel, which leaves the font as it was when
    // saved.
    undo();
    undo();
    EXPECT_FALSE(fonts().isFontModified()) << "back at the saved font";
    undo();
    undo();
    EXPECT_TRUE(fonts().isFontModified()) << "the font as opened differs from the saved file";
    // Redo repeats the first pixel and its update, so the saved font is reached from the other
    // side as well.
    redoWithY();
    redoWithY();
    EXPECT_FALSE(fonts().isFontModified());
    redoWithY();
    redoWithY();
    EXPECT_TRUE(fonts().isFontModified());
}

TEST_F(BuilderUndo, TheDisplayModifiedFlagFollowsUndoBackToTheSavedScreen)
{
    activate();
    turnTo(1);
    // An edit before the save makes the saved screen differ from the opened one; without it the
    // last check could not tell the two apart.
    child<QAction>(form, "menuKDMSetAllBgGrayLevel")->trigger();
    dialogs.enter(files.filePath("saved.kdm"));
    child<QAction>(form, "menuFileKDMSaveAs")->trigger();
    ASSERT_FALSE(screens().isDisplayModified());
    child<QAction>(form, "menuKDMClearAllData")->trigger();
    EXPECT_TRUE(screens().isDisplayModified());
    undo();
    EXPECT_FALSE(screens().isDisplayModified());
    undo();
    EXPECT_TRUE(screens().isDisplayModified()) << "the screen as opened differs from the saved file";
}

TEST_F(BuilderUndo, OpeningAFileStartsAFreshHistory)
{
    activate();
    const QString fontFile = files.filePath("font.kcm");
    const QString screenFile = files.filePath("screen.kdm");
    turnTo(2);
    dialogs.enter(fontFile);
    // Saving first puts a file on disk that can be opened again further down, after the edits have
    // given the history something to lose.
    child<QAction>(form, "menuFileKCMSaveAs")->trigger();
    selectGlyph(0x41);
    clickPixel(0, 0);
    QTest::mouseClick(child<QPushButton>(fonts(), "btFontUpdate"), Qt::LeftButton);
    dialogs.enter(fontFile);
    child<QAction>(form, "menuFileKCMOpen")->trigger();
    EXPECT_FALSE(child<QAction>(form, "menuEditUndo")->isEnabled());
    // Asks the tab itself as well as the menu item, so a merely outdated menu cannot hide steps
    // that were kept.
    EXPECT_FALSE(fonts().canUndo());

    turnTo(1);
    dialogs.enter(screenFile);
    child<QAction>(form, "menuFileKDMSaveAs")->trigger();
    child<QAction>(form, "menuKDMSetAllInvert")->trigger();
    dialogs.enter(screenFile);
    child<QAction>(form, "menuFileKDMOpen")->trigger();
    EXPECT_FALSE(child<QAction>(form, "menuEditUndo")->isEnabled());
    EXPECT_FALSE(screens().canUndo());
}

}  // namespace
}  // namespace kit::test

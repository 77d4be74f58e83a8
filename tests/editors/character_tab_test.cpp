// The Character Memory File Builder page, driven through its real widgets.
#include "tests/editors/editor_fixture.h"

#include "kit/builder/page_shown.h"
#include "kit/font/glyph_rendering.h"
#include "kit/font/kcm_file.h"
#include "ui/image_control.h"
#include "tests/support/form_child.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using ui::test::child;

namespace kit::test {
namespace {

const QString EraseQuestion = "This will erase the current character.\nContinue?";
const QString UnsavedCharacterQuestion = "Character has not been saved\nContinue?";

// The list shows 16 glyphs a row in cells of 16 x 22 pixels. Glyph 0x4A is column 10, row 4, which
// gives (168, 98), near the middle of its cell. The point is in picture pixels, so callers
// multiply it by the zoom.
QPoint GlyphPoint(int glyph)
{
    return QPoint((glyph % 16) * 16 + 8, (glyph / 16) * 22 + 10);
}

// An editor square takes 13 pixels each way, its grid line included. Pixel (5, 7) gives (71, 97),
// the middle of its square.
QPoint editorPoint(int column, int row)
{
    return QPoint(column * 13 + 6, row * 13 + 6);
}

// Copies the glyph's unbroken range out of the font, so the result does not change when the font
// does later.
GlyphPixels glyphOf(const CharacterPixelImage& font, int glyph)
{
    GlyphPixels pixels;
    std::copy_n(font.begin() + glyph * GlyphPixelCount, GlyphPixelCount, pixels.begin());
    return pixels;
}

// Unlike a fixture that opens the page at once, this one leaves it to start(), so a test can open
// the page without a default font or begin afresh for every row of a table. The dialog record and
// the saved counter belong to the fixture and live on across start(), so such loops clear what
// they count.
class EditorsCharacterTab : public EditorTest {
protected:
    // Starts the page as the main window does, with or without defaultCM.kcm beside it.
    void start(bool withDefaultFont = true)
    {
        // The file has to exist before loadDefaultFont() runs, as the load is what reads it.
        if (withDefaultFont)
            writeFont("defaultCM.kcm", *font);
        // On a repeated call the new page is built before the assignment destroys the old one, and
        // both are given the same menu.
        tab = std::make_unique<CharacterBuilderTab>(menus.character, timedDialog);
        tab->pgTabsChange(PageShown::OtherPage);
        tab->loadDefaultFont();
        tab->pgTabsChange(PageShown::OwnPage);
        tab->show();
    }

    void selectGlyph(int glyph) { clickAt(*child<ZoomedImageControl>(*tab, "imFontAll"), GlyphPoint(glyph)); }
    void clickPixel(int column, int row)
    {
        clickAt(*child<ZoomedImageControl>(*tab, "imFontZoom"), editorPoint(column, row));
    }
    const CharacterBuilderState& state() const { return tab->state(); }
    const QImage& list() const { return child<ZoomedImageControl>(*tab, "imFontAll")->picture(); }
    const QImage& editor() const { return child<ZoomedImageControl>(*tab, "imFontZoom")->picture(); }
    // The bold caption of the button is a state of its own and does not follow CharacterModified
    // exactly: it can be bold with no change made, and stays bold after a save has cleared the
    // flag.
    bool buttonBold() const { return child<QPushButton>(*tab, "btFontUpdate")->font().bold(); }

    // The editor shows the glyph: every square in its pixel's colour.
    void expectEditorShows(const GlyphPixels& glyph) const
    {
        for (int x = 0; x < GlyphWidth; ++x)
            for (int y = 0; y < GlyphHeight; ++y) {
                const QRgb colour = pixelColour(glyph[glyphPixelIndex(x, y)]);
                // Offsets 1 and 12 are opposite corners of a square inside its grid lines, which
                // run at multiples of 13. For x = 1 these are columns 14 and 25, with the line at
                // 13. A square that is too small, shifted or painted over its line shows up at one
                // of them or in the tests of the grid.
                ASSERT_EQ(pixelAt(editor(), x * 13 + 1, y * 13 + 1), colour) << x << "," << y;
                ASSERT_EQ(pixelAt(editor(), x * 13 + 12, y * 13 + 12), colour) << x << "," << y;
            }
    }

    // The list shows the glyph at its place, one picture pixel a glyph pixel.
    void expectListShows(int glyph, const CharacterPixelImage& source) const
    {
        // A glyph of 12 x 18 pixels starts 4 pixels into its cell of 16 x 22. For 0xFF that is
        // (244, 334), and its last pixel is (255, 351). The gap between glyphs leaves room for the
        // frame of the selected one.
        const int left = (glyph % 16) * 16 + 4;
        const int top = (glyph / 16) * 22 + 4;
        for (int x = 0; x < GlyphWidth; ++x)
            for (int y = 0; y < GlyphHeight; ++y)
                ASSERT_EQ(pixelAt(list(), left + x, top + y), pixelColour(source[fontPixelIndex(glyph, x, y)]))
                    << "glyph " << glyph << " pixel " << x << "," << y;
    }

    // The frame's top left corner lies two pixels up and left of the glyph's first pixel. It is
    // white when the glyph is selected and black otherwise.
    QRgb listFrameCorner(int glyph) const { return pixelAt(list(), (glyph % 16) * 16 + 2, (glyph / 16) * 22 + 2); }

    // The pattern font exists before start() is called and is not changed by the page, so it
    // serves as the reference for what was in the file.
    std::unique_ptr<CharacterPixelImage> font = patternFont();
    std::unique_ptr<CharacterBuilderTab> tab;
};

TEST_F(EditorsCharacterTab, StartUpLoadsDefaultFontAndDrawsTheList)
{
    start();
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join(" | ").toStdString();
    EXPECT_EQ(child<QLineEdit>(*tab, "edFontFile")->text(), "defaultCM.kcm");
    EXPECT_TRUE(state().font == *font);
    // The four corners of the 16 x 16 grid, where a wrong column, row or offset would show first.
    for (int glyph : {0x00, 0x0F, 0xF0, 0xFF})
        expectListShows(glyph, *font);
    EXPECT_EQ(pixelAt(editor(), 0, 0), 0xFF808080u) << "the editor starts blank";
    // The last pixel of the editor: 12 squares of 13 make 156 columns and 18 make 234 rows.
    EXPECT_EQ(pixelAt(editor(), 155, 233), 0xFF808080u);
    EXPECT_EQ(state().SelectedCharacter, -1);
    EXPECT_FALSE(tab->isFontModified());
}

TEST_F(EditorsCharacterTab, StartUpWithoutDefaultFontLeavesTheListUndrawn)
{
    start(false);
    // Two messages are expected in this order: the failed opening of the file first, then the
    // advice from the start of the page.
    EXPECT_EQ(takeTexts(), QStringList({"Error - Can't open font data file: defaultCM.kcm",
                                        "Error initializing Character Memory Builder.\nMake certain defaultDM.kdm "
                                        "and defaultCM.kcm appear in the same directory as the executable."}));
    EXPECT_EQ(child<QLineEdit>(*tab, "edFontFile")->text(), "Character File:");
    // A picture never drawn on is still see-through, while a drawn gray one would have full alpha.
    // This tells "not drawn" from "drawn as transparent glyphs".
    EXPECT_EQ(qAlpha(list().pixel(10, 10)), 0) << "nothing drawn";
}

TEST_F(EditorsCharacterTab, SelectingAGlyphFramesItAndLoadsTheEditor)
{
    start();
    selectGlyph(0x4A);
    EXPECT_EQ(state().SelectedCharacter, 0x4A);
    EXPECT_EQ(child<QGroupBox>(*tab, "gbFontZoom")->title(), " Edit Character: 4A ");
    EXPECT_EQ(listFrameCorner(0x4A), 0xFFFFFFFFu);
    // The frame of 0x4A runs from (162, 90) to (177, 111) around a glyph that covers (164, 92) to
    // (175, 109). One black pixel stays free all round, and the frame of the next glyph would
    // start at column 178, so two frames do not touch the same pixels.
    EXPECT_EQ(pixelAt(list(), 10 * 16 + 17, 4 * 22 + 23), 0xFFFFFFFFu) << "bottom right corner of the frame";
    EXPECT_EQ(pixelAt(list(), 10 * 16 + 3, 4 * 22 + 3), 0xFF000000u) << "one black pixel inside the frame";
    EXPECT_TRUE(state().EditBuffer == glyphOf(*font, 0x4A));
    expectEditorShows(state().EditBuffer);
    EXPECT_EQ(pixelAt(editor(), 13, 5), 0xFF000000u) << "grid line";
    EXPECT_TRUE(menus.character.menuKCMSetAllWhite->isEnabled());
    EXPECT_FALSE(menus.character.menuKCMPaste->isEnabled()) << "nothing copied yet";

    // Nothing was edited, so choosing another glyph asks no question, as the empty dialog record
    // confirms at the end.
    selectGlyph(0x00);
    EXPECT_EQ(listFrameCorner(0x4A), 0xFF000000u) << "old highlight taken away";
    EXPECT_EQ(listFrameCorner(0x00), 0xFFFFFFFFu);
    EXPECT_EQ(child<QGroupBox>(*tab, "gbFontZoom")->title(), " Edit Character: 00 ")
        << "one digit each for row and column";
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(EditorsCharacterTab, ListPointerAtTheGridEdges)
{
    start();
    // The grid ends at 16 * 16 = 256 and 16 * 22 = 352. Positions on that far edge still count as
    // the last column and row, and one pixel further selects nothing.
    const struct {
        QPoint position;
        int glyph;
    } cases[] = {{{0, 0}, 0x00},     {{1, 1}, 0x00},  {{255, 351}, 0xFF},
                 {{256, 352}, 0xFF}, {{257, 10}, -1}, {{10, 353}, -1}};
    for (const auto& c : cases) {
        clickAt(*child<ZoomedImageControl>(*tab, "imFontAll"), c.position);
        EXPECT_EQ(state().SelectedCharacter, c.glyph) << c.position.x() << "," << c.position.y();
    }
}

// Ctrl+plus and Ctrl+minus zoom the list and the editor by whole pixels, from one screen pixel a
// picture pixel at 96 DPI; clicks keep hitting the glyph and the pixel under the pointer.
TEST_F(EditorsCharacterTab, CtrlPlusAndMinusZoomTheListAndTheEditorInWholePixels)
{
    start();
    const ShownInScrollArea roomForEveryZoom(*tab);
    const struct {
        const char* name;
        ZoomedImageControl* canvas;
        QSize picture;
    } canvases[] = {{"list", child<ZoomedImageControl>(*tab, "imFontAll"), CharacterListSize},
                    {"editor", child<ZoomedImageControl>(*tab, "imFontZoom"), GlyphEditorSize}};
    for (const auto& c : canvases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.canvas->size(), c.picture);
        // Two steps in reach zoom 3, and one step out leaves 2. The second key press holds Shift
        // as well, since many keyboard layouts need it to type a plus. Both canvases stay at zoom
        // 2 for the clicks below.
        QTest::keyClick(c.canvas, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(c.canvas, Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(c.canvas->size(), c.picture * 3);
        QTest::keyClick(c.canvas, Qt::Key_Minus, Qt::ControlModifier);
        EXPECT_EQ(c.canvas->size(), c.picture * 2);
        QTest::keyClick(c.canvas, Qt::Key_Plus);
        EXPECT_EQ(c.canvas->size(), c.picture * 2) << "plus alone is no zoom";
    }
    // The layout reacts to the new size through posted events, so the box has its new width only
    // after they are processed.
    QApplication::processEvents();
    EXPECT_GE(child<QGroupBox>(*tab, "gbCharacterList")->width(), CharacterListSize.width() * 2)
        << "the box grows with its picture";

    selectGlyph(0x00);
    clickAt(*child<ZoomedImageControl>(*tab, "imFontAll"), GlyphPoint(0x4A) * 2);
    EXPECT_EQ(state().SelectedCharacter, 0x4A);
    // The extra (7, 11) moves the click off the middle: (503, 691) on the screen is picture
    // position (251, 345), still in the cell of 0xFF. A mapping that ignored the zoom would not
    // find it.
    clickAt(*child<ZoomedImageControl>(*tab, "imFontAll"), GlyphPoint(0xFF) * 2 + QPoint(7, 11));
    EXPECT_EQ(state().SelectedCharacter, 0xFF);

    // The clicked pixel has to change, while its left and upper neighbours keep their values from
    // the file. An error of one pixel in the zoomed mapping would break one of these checks.
    const PixelCode before = state().EditBuffer[glyphPixelIndex(5, 7)];
    clickAt(*child<ZoomedImageControl>(*tab, "imFontZoom"), editorPoint(5, 7) * 2);
    EXPECT_NE(state().EditBuffer[glyphPixelIndex(5, 7)], before);
    EXPECT_EQ(state().EditBuffer[glyphPixelIndex(4, 7)], glyphOf(*font, 0xFF)[glyphPixelIndex(4, 7)]);
    EXPECT_EQ(state().EditBuffer[glyphPixelIndex(5, 6)], glyphOf(*font, 0xFF)[glyphPixelIndex(5, 6)]);
}

// The list as the screen shows it, at each zoom: the selected glyph's top left pixel keeps its own
// colour, with a black pixel between it and the white frame.
TEST_F(EditorsCharacterTab, TheShownFrameLeavesTheGlyphsPixelsUncoveredAtEveryZoom)
{
    start();
    for (int zoom : {1, 2, 3}) {
        SCOPED_TRACE(zoom);
        child<ZoomedImageControl>(*tab, "imFontAll")->setZoom(zoom);
        for (int glyph : {0x00, 0x41, 0xFF}) {
            SCOPED_TRACE(glyph);
            clickAt(*child<ZoomedImageControl>(*tab, "imFontAll"), GlyphPoint(glyph) * zoom);
            ASSERT_EQ(state().SelectedCharacter, glyph);
            // grab() draws the widget as the user sees it, which is what counts here: the picture
            // itself is not zoomed. The size check makes sure that one picture pixel became
            // exactly zoom x zoom screen pixels.
            const QImage shown = child<ZoomedImageControl>(*tab, "imFontAll")->grab().toImage();
            ASSERT_EQ(shown.size(), CharacterListSize * zoom);
            const QPoint topLeft((glyph % 16) * 16 + 4, (glyph / 16) * 22 + 4);
            const struct {
                const char* what;
                QPoint pixel;
                QRgb colour;
            } cases[] = {
                {"the glyph's top left pixel", topLeft, pixelColour((*font)[fontPixelIndex(glyph, 0, 0)])},
                {"the black pixel inside the frame", topLeft - QPoint(1, 1), 0xFF000000u},
                {"the frame's corner", topLeft - QPoint(2, 2), 0xFFFFFFFFu},
            };
            // Every screen pixel of the enlarged picture pixel is compared, so a frame drawn
            // thinner or shifted by part of a picture pixel is noticed.
            for (const auto& c : cases)
                for (int dx = 0; dx < zoom; ++dx)
                    for (int dy = 0; dy < zoom; ++dy)
                        ASSERT_EQ(pixelAt(shown, c.pixel.x() * zoom + dx, c.pixel.y() * zoom + dy), c.colour)
                            << c.what << ", screen pixel " << dx << "," << dy << " of the picture pixel";
        }
    }
}

TEST_F(EditorsCharacterTab, UnsavedEditsAskBeforeAnotherGlyphIsSelected)
{
    const struct {
        ui::Answer answer;
        int selected;
    } cases[] = {{ui::Answer::No, 0x41}, {ui::Answer::Yes, 0x42}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        // Each answer starts with a fresh page, since the first round leaves glyph 0x41 selected
        // with unsaved edits.
        start();
        selectGlyph(0x41);
        clickPixel(0, 0);
        const GlyphPixels edited = state().EditBuffer;
        // The answer is queued before the click, which shows the question and acts on the reply
        // before it returns.
        dialogs.answer(c.answer);
        selectGlyph(0x42);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Warning);
        EXPECT_EQ(dialogs.shown()[0].text, UnsavedCharacterQuestion);
        EXPECT_EQ(state().SelectedCharacter, c.selected);
        // The frame has to follow the selection that results, not the glyph that was clicked:
        // after No it stays on 0x41.
        EXPECT_EQ(listFrameCorner(c.selected), 0xFFFFFFFFu);
        if (c.answer == ui::Answer::No) {
            EXPECT_TRUE(state().EditBuffer == edited) << "the edits stay";
            EXPECT_TRUE(state().CharacterModified);
            EXPECT_EQ(listFrameCorner(0x42), 0xFF000000u);
        } else {
            EXPECT_TRUE(state().EditBuffer == glyphOf(*font, 0x42)) << "the edits are dropped";
            EXPECT_FALSE(state().CharacterModified);
            EXPECT_EQ(listFrameCorner(0x41), 0xFF000000u);
        }
        expectEditorShows(state().EditBuffer);
        // The record outlives start(), and the next round again expects exactly one dialog.
        dialogs.clear();
    }
}

TEST_F(EditorsCharacterTab, PixelClicksCycleTheColour)
{
    // Pixel (0, 0) of glyph 0 is transparent in the pattern font.
    const struct {
        const char* name;
        bool doubleClick;
        PixelCode after;
    } cases[] = {{"single click", false, PixelCode::Black}, {"double click advances twice", true, PixelCode::White}};
    // A click moves a pixel one colour on, from transparent to black to white. Qt delivers a
    // double click as a press followed by a double-click event, and both count, so the pixel ends
    // two colours on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        selectGlyph(0x00);
        ASSERT_EQ(state().EditBuffer[0], PixelCode::Transparent);
        if (c.doubleClick)
            doubleClickAt(*child<ZoomedImageControl>(*tab, "imFontZoom"), editorPoint(0, 0));
        else
            clickPixel(0, 0);
        EXPECT_EQ(state().EditBuffer[0], c.after);
        EXPECT_EQ(pixelAt(editor(), 1, 1), pixelColour(c.after));
        EXPECT_EQ(pixelAt(editor(), 12, 12), pixelColour(c.after));
        // (13, 13) is where two grid lines cross, directly beside the repainted square.
        EXPECT_EQ(pixelAt(editor(), 13, 13), 0xFF000000u) << "the grid stays";
        EXPECT_TRUE(state().CharacterModified);
        EXPECT_TRUE(buttonBold());
        EXPECT_TRUE(state().font == *font) << "only the edit buffer changes";
    }
}

// A drag paints every pixel it passes with the colour a click on its first pixel would give,
// in one undo step; a press and release on one pixel is still a click.
TEST_F(EditorsCharacterTab, DraggingInTheEditorPaints)
{
    start();
    selectGlyph(0x00);
    const GlyphPixels before = state().EditBuffer;
    ASSERT_EQ(before[glyphPixelIndex(0, 0)], PixelCode::Transparent);
    // The colour is chosen once, from the first pixel: transparent becomes black, and the others
    // turn black whatever they were. The pointer jumps from (1, 1) to (3, 1), and the pixel
    // between them is not filled in.
    dragAcross(*child<ZoomedImageControl>(*tab, "imFontZoom"),
               {editorPoint(0, 0), editorPoint(1, 0), editorPoint(1, 1), editorPoint(3, 1)});
    for (const QPoint pixel : {QPoint(0, 0), QPoint(1, 0), QPoint(1, 1), QPoint(3, 1)}) {
        EXPECT_EQ(state().EditBuffer[glyphPixelIndex(pixel.x(), pixel.y())], PixelCode::Black)
            << pixel.x() << pixel.y();
        EXPECT_EQ(pixelAt(editor(), pixel.x() * 13 + 6, pixel.y() * 13 + 6), pixelColour(PixelCode::Black));
    }
    EXPECT_EQ(state().EditBuffer[glyphPixelIndex(2, 1)], before[glyphPixelIndex(2, 1)]) << "skipped by the pointer";
    EXPECT_TRUE(state().CharacterModified);
    EXPECT_TRUE(buttonBold());
    // One undo has to take back all four pixels, so the whole drag counts as a single change.
    tab->undo();
    EXPECT_TRUE(state().EditBuffer == before) << "one step";
}

TEST_F(EditorsCharacterTab, EditorClicksOffThePixelsChangeNothingButTheButton)
{
    // The squares end at 12 * 13 = 156 and 18 * 13 = 234, so these are the first positions to the
    // right, below and in the corner. Such a click with a glyph selected still turns the button
    // bold.
    const QPoint cases[] = {{156, 50}, {50, 234}, {156, 234}};
    for (const QPoint& position : cases) {
        // Packs the position into one number for the trace: (156, 50) reads 156050.
        SCOPED_TRACE(position.x() * 1000 + position.y());
        start();
        selectGlyph(0x10);
        clickAt(*child<ZoomedImageControl>(*tab, "imFontZoom"), position);
        EXPECT_TRUE(state().EditBuffer == glyphOf(*font, 0x10));
        EXPECT_FALSE(state().CharacterModified);
        EXPECT_TRUE(buttonBold());
    }
}

TEST_F(EditorsCharacterTab, EditorPointerAtTheGridEdges)
{
    start();
    selectGlyph(0x00);
    // Column 13 is drawn as a grid line but belongs to the square on its right, so a click there
    // changes pixel (1, 0) and not (0, 0).
    clickAt(*child<ZoomedImageControl>(*tab, "imFontZoom"), {13, 0});
    EXPECT_NE(state().EditBuffer[glyphPixelIndex(1, 0)], glyphOf(*font, 0)[glyphPixelIndex(1, 0)])
        << "(13, 0) is pixel (1, 0)";
    // The last position inside the editor, which has to reach the last pixel (11, 17) rather than
    // count as outside.
    clickAt(*child<ZoomedImageControl>(*tab, "imFontZoom"), {155, 233});
    EXPECT_NE(state().EditBuffer[glyphPixelIndex(11, 17)], glyphOf(*font, 0)[glyphPixelIndex(11, 17)]);
}

TEST_F(EditorsCharacterTab, CopyPasteAndSaveCharacterCopyAGlyph)
{
    start();
    selectGlyph(0x41);
    menus.character.menuKCMCopy->trigger();
    EXPECT_TRUE(menus.character.menuKCMPaste->isEnabled());
    // Selecting another glyph has to leave the copied one in place, or Paste would have nothing to
    // put here.
    selectGlyph(0x42);
    EXPECT_TRUE(menus.character.menuKCMPaste->isEnabled());
    menus.character.menuKCMPaste->trigger();
    // No answer is queued, yet the paste goes ahead below: the scripted dialogs accept a question
    // by default. Tests queue an answer when they want No.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Confirmation);
    EXPECT_EQ(dialogs.shown()[0].text, EraseQuestion);
    EXPECT_TRUE(buttonBold());
    // The paste went into the edit buffer; the font receives it only with this button. Glyph 0x43
    // is compared as well, because a write past the end of 0x42 would land there.
    QTest::mouseClick(child<QPushButton>(*tab, "btFontUpdate"), Qt::LeftButton);
    EXPECT_TRUE(glyphOf(state().font, 0x42) == glyphOf(*font, 0x41));
    EXPECT_TRUE(glyphOf(state().font, 0x43) == glyphOf(*font, 0x43));
    EXPECT_TRUE(tab->isFontModified());
    EXPECT_FALSE(state().CharacterModified);
    EXPECT_FALSE(buttonBold());
    expectListShows(0x42, state().font);
    EXPECT_EQ(listFrameCorner(0x42), 0xFFFFFFFFu) << "the highlight comes back after the redraw";
}

TEST_F(EditorsCharacterTab, PasteAnsweredNoKeepsTheGlyph)
{
    start();
    selectGlyph(0x41);
    menus.character.menuKCMCopy->trigger();
    selectGlyph(0x42);
    // A refused paste has to leave no trace: the buffer, the modified flag and the button all stay
    // as after the selection.
    dialogs.answer(ui::Answer::No);
    menus.character.menuKCMPaste->trigger();
    EXPECT_TRUE(state().EditBuffer == glyphOf(*font, 0x42));
    EXPECT_FALSE(state().CharacterModified);
    EXPECT_FALSE(buttonBold());
}

TEST_F(EditorsCharacterTab, FlipsAndInverseUndoThemselves)
{
    const struct {
        const char* name;
        // A pointer to a member names the menu item, so the table does not need the menu object
        // itself, and the item is looked up when the row runs.
        QAction* CharacterBuilderMenu::*tool;
        int changedIndex;
        int sourceIndex;
    } cases[] = {
        {"flip vertically", &CharacterBuilderMenu::menuKCMFlipVertical, glyphPixelIndex(3, 0), glyphPixelIndex(3, 17)},
        {"flip horizontally", &CharacterBuilderMenu::menuKCMFlipHorizontal, glyphPixelIndex(0, 5),
         glyphPixelIndex(11, 5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        selectGlyph(0x37);
        const GlyphPixels original = state().EditBuffer;
        (menus.character.*c.tool)->trigger();
        // Two pixels trade places: a vertical flip sends row y to 17 - y, so (3, 0) swaps with (3,
        // 17), and a horizontal one sends column x to 11 - x, so (0, 5) swaps with (11, 5). The
        // second use of the tool has to restore the whole glyph.
        EXPECT_EQ(state().EditBuffer[c.changedIndex], original[c.sourceIndex]);
        EXPECT_EQ(state().EditBuffer[c.sourceIndex], original[c.changedIndex]);
        expectEditorShows(state().EditBuffer);
        EXPECT_TRUE(state().CharacterModified);
        (menus.character.*c.tool)->trigger();
        EXPECT_TRUE(state().EditBuffer == original);
        EXPECT_TRUE(dialogs.shown().empty()) << "no question";
    }
}

TEST_F(EditorsCharacterTab, InverseSwapsWhiteAndBlackAndKeepsTransparent)
{
    start();
    selectGlyph(0x05);
    const GlyphPixels original = state().EditBuffer;
    menus.character.menuKCMInvertColors->trigger();
    // Each pixel is compared on its own, so a swap that touched a transparent pixel would be
    // reported with its index. Transparent has no opposite and maps to itself.
    for (int i = 0; i < GlyphPixelCount; ++i) {
        const PixelCode expected = original[i] == PixelCode::White   ? PixelCode::Black
                                   : original[i] == PixelCode::Black ? PixelCode::White
                                                                     : PixelCode::Transparent;
        ASSERT_EQ(state().EditBuffer[i], expected) << i;
    }
    menus.character.menuKCMInvertColors->trigger();
    EXPECT_TRUE(state().EditBuffer == original);
}

TEST_F(EditorsCharacterTab, SetAllToolsAskFirst)
{
    const struct {
        QAction* CharacterBuilderMenu::*tool;
        PixelCode colour;
    } tools[] = {{&CharacterBuilderMenu::menuKCMSetAllWhite, PixelCode::White},
                 {&CharacterBuilderMenu::menuKCMSetAllBlack, PixelCode::Black},
                 {&CharacterBuilderMenu::menuKCMSetAllTransparent, PixelCode::Transparent}};
    for (const auto& tool : tools) {
        for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
            // Packs colour and answer into one number, the colour in the tens and the answer in
            // the ones.
            SCOPED_TRACE(int(tool.colour) * 10 + int(answer));
            start();
            selectGlyph(0x22);
            dialogs.answer(answer);
            (menus.character.*tool.tool)->trigger();
            EXPECT_EQ(dialogs.texts(), QStringList({EraseQuestion}));
            GlyphPixels expected = glyphOf(*font, 0x22);
            // After No the expected glyph stays the one from the file; after Yes every pixel takes
            // the tool's colour. The font itself must be untouched either way, as the tool works
            // on the edit buffer.
            if (answer == ui::Answer::Yes)
                expected.fill(tool.colour);
            EXPECT_TRUE(state().EditBuffer == expected);
            EXPECT_EQ(state().CharacterModified, answer == ui::Answer::Yes);
            expectEditorShows(state().EditBuffer);
            EXPECT_TRUE(state().font == *font);
            dialogs.clear();
        }
    }
}

TEST_F(EditorsCharacterTab, ClearEmptiesTheFontAndKeepsTheClipboard)
{
    start();
    selectGlyph(0x41);
    // The copy is made before the clearing, so that there is a clipboard whose survival can be
    // checked.
    menus.character.menuKCMCopy->trigger();
    menus.character.menuKCMClearAllData->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList({"This will clear the entire Character Memory Builder.\nContinue?"}));
    EXPECT_TRUE(
        std::all_of(state().font.begin(), state().font.end(), [](PixelCode p) { return p == PixelCode::Transparent; }));
    EXPECT_EQ(pixelAt(list(), 4, 4), 0xFF808080u) << "the list is redrawn gray";
    EXPECT_EQ(child<QGroupBox>(*tab, "gbFontZoom")->title(), "Edit Character:");
    EXPECT_EQ(pixelAt(editor(), 1, 1), 0xFF808080u);
    EXPECT_EQ(state().SelectedCharacter, -1);
    EXPECT_TRUE(tab->isFontModified());
    // Clearing turns the glyph tools off, Paste included, although the copied glyph is kept.
    // Leaving the page and coming back works out the menu again from what the clipboard holds.
    EXPECT_FALSE(menus.character.menuKCMPaste->isEnabled());
    EXPECT_FALSE(menus.character.menuKCMCopy->isEnabled());

    tab->pgTabsChange(PageShown::OtherPage);
    tab->pgTabsChange(PageShown::OwnPage);
    EXPECT_TRUE(menus.character.menuKCMPaste->isEnabled()) << "the clipboard still holds a glyph";
    EXPECT_FALSE(menus.character.menuKCMCopy->isEnabled());
    // Paste needs no selected glyph: it fills the editor and marks the character modified. Pixel
    // clicks do need one and leave the pasted pixels alone.
    menus.character.menuKCMPaste->trigger();
    EXPECT_TRUE(state().EditBuffer == glyphOf(*font, 0x41));
    expectEditorShows(state().EditBuffer);
    EXPECT_TRUE(state().CharacterModified);
    const GlyphPixels pasted = state().EditBuffer;
    clickPixel(2, 2);
    EXPECT_TRUE(state().EditBuffer == pasted) << "no glyph selected: pixel clicks are ignored";
}

TEST_F(EditorsCharacterTab, ClickRightOfTheGridDeselectsButLeavesTheTools)
{
    start();
    selectGlyph(0x41);
    // 257 lies past the last column, so the selection ends, but the editor, its title and the
    // tools still show 0x41.
    clickAt(*child<ZoomedImageControl>(*tab, "imFontAll"), {257, 10});
    EXPECT_EQ(state().SelectedCharacter, -1);
    EXPECT_TRUE(menus.character.menuKCMSetAllWhite->isEnabled());
    EXPECT_EQ(child<QGroupBox>(*tab, "gbFontZoom")->title(), " Edit Character: 41 ");
    // With no glyph selected the click is dropped before it can touch the button, unlike a click
    // off the squares while a glyph is selected.
    clickPixel(0, 0);
    EXPECT_TRUE(state().EditBuffer == glyphOf(*font, 0x41));
    EXPECT_FALSE(buttonBold());
}

TEST_F(EditorsCharacterTab, SaveCharacterWithoutAGlyphChangesNothing)
{
    start();
    selectGlyph(0x41);
    menus.character.menuKCMCopy->trigger();
    // Deselecting leaves the tools enabled, so the next step can fill the buffer while no glyph is
    // there to store it in. This is the state the button has to refuse.
    clickAt(*child<ZoomedImageControl>(*tab, "imFontAll"), {257, 10});
    menus.character.menuKCMSetAllBlack->trigger();
    // Drops the question of the fill, so that the button's message is the one left to compare.
    dialogs.clear();
    QTest::mouseClick(child<QPushButton>(*tab, "btFontUpdate"), Qt::LeftButton);
    EXPECT_EQ(dialogs.texts(),
              QStringList({"No character is selected.\nClick on a character in the Character List first."}));
    EXPECT_TRUE(state().font == *font);
    EXPECT_FALSE(tab->isFontModified());
    EXPECT_TRUE(state().CharacterModified) << "the edits stay in the buffer";
}

TEST_F(EditorsCharacterTab, FirstSaveAsksForANameAndSaveAfterOpenWritesBack)
{
    start();
    selectGlyph(0x41);
    clickPixel(0, 0);
    QTest::mouseClick(child<QPushButton>(*tab, "btFontUpdate"), Qt::LeftButton);
    // The default font does not count as a file to save back to, so the first Save asks for a name
    // even though the field shows one.
    dialogs.enter(path("mine"));
    menus.character.menuFileKCMSave->trigger();
    EXPECT_EQ(dialogs.prompts(), QStringList({"Save As"}));
    EXPECT_EQ(child<QLineEdit>(*tab, "edFontFile")->text(), path("mine.kcm")) << "the default extension is added";
    EXPECT_EQ(savedDialogsShown, 1);
    EXPECT_FALSE(tab->isFontModified());
    auto saved = std::make_unique<CharacterPixelImage>();
    // The file is read back with the loader rather than compared as bytes, which checks that what
    // was saved can be opened again.
    ASSERT_TRUE(LoadCharacterPixels(*saved, path("mine.kcm")));
    EXPECT_TRUE(*saved == state().font);

    writeFont("other.kcm", *patternFont(1));
    dialogs.clear();
    dialogs.enter(path("other.kcm"));
    menus.character.menuFileKCMOpen->trigger();
    EXPECT_EQ(child<QLineEdit>(*tab, "edFontFile")->text(), path("other.kcm"));
    selectGlyph(0x10);
    // The erase question is accepted by default, and the white glyph gives the saved file a change
    // that can be looked up at the end.
    menus.character.menuKCMSetAllWhite->trigger();
    QTest::mouseClick(child<QPushButton>(*tab, "btFontUpdate"), Qt::LeftButton);
    menus.character.menuFileKCMSave->trigger();
    EXPECT_EQ(dialogs.prompts(), QStringList({"Open"})) << "no name asked";
    // The counter runs through the whole test and is not reset by dialogs.clear(), so this is the
    // second save.
    EXPECT_EQ(savedDialogsShown, 2);
    ASSERT_TRUE(LoadCharacterPixels(*saved, path("other.kcm")));
    EXPECT_TRUE(*saved == state().font);
    EXPECT_EQ((*saved)[fontPixelIndex(0x10, 5, 5)], PixelCode::White);
}

TEST_F(EditorsCharacterTab, SaveWritesTheFontWithoutTheEditBuffer)
{
    start();
    selectGlyph(0x41);
    // The edit is left in the buffer without a press of the button, so it is not yet part of the
    // font.
    clickPixel(0, 0);
    dialogs.enter(path("font.kcm"));
    menus.character.menuFileKCMSaveAs->trigger();
    auto saved = std::make_unique<CharacterPixelImage>();
    ASSERT_TRUE(LoadCharacterPixels(*saved, path("font.kcm")));
    EXPECT_TRUE(*saved == *font) << "the pixel edit was not stored with Save Character";
    // A save ends the modified state of the character too, although its edit is not in the file.
    // The next selection therefore drops the edit without a question.
    EXPECT_FALSE(state().CharacterModified);
    EXPECT_TRUE(buttonBold()) << "the caption stays bold";
    dialogs.clear();
    selectGlyph(0x42);
    EXPECT_TRUE(dialogs.shown().empty()) << "nothing asked";
    EXPECT_EQ(state().SelectedCharacter, 0x42);
}

TEST_F(EditorsCharacterTab, AFailedSaveKeepsTheFlagsAndAsksForANameNextTime)
{
    start();
    selectGlyph(0x41);
    // Pressing the button marks the font modified even though no pixel was changed, which is a
    // short way to get unsaved changes.
    QTest::mouseClick(child<QPushButton>(*tab, "btFontUpdate"), Qt::LeftButton);
    const QString unwritable = path("missing-folder/font.kcm");
    dialogs.enter(unwritable);
    menus.character.menuFileKCMSave->trigger();
    // takeTexts() has to empty the list of prompts as well, since the check below expects a single
    // "Save As" from the second attempt.
    EXPECT_EQ(takeTexts(),
              QStringList({"Error - Can't save to font data file: " + unwritable + "\nNo such file or directory."}));
    EXPECT_TRUE(tab->isFontModified());
    EXPECT_EQ(savedDialogsShown, 0);
    // The name that failed must not appear in the field, which keeps the name of the font loaded
    // last.
    EXPECT_EQ(child<QLineEdit>(*tab, "edFontFile")->text(), "defaultCM.kcm");
    menus.character.menuFileKCMSave->trigger();
    EXPECT_EQ(dialogs.prompts(), QStringList({"Save As"})) << "the next Save asks for a name";
}

TEST_F(EditorsCharacterTab, SaveAsOverAnExistingFileAsks)
{
    for (ui::Answer answer : {ui::Answer::No, ui::Answer::Yes}) {
        SCOPED_TRACE(int(answer));
        start();
        // The old file holds another pattern than the page's font, so its bytes tell whether it
        // was overwritten.
        writeFont("old.kcm", *patternFont(2));
        const QByteArray before = fileBytes("old.kcm");
        dialogs.enter(path("old.kcm"));
        dialogs.answer(answer);
        menus.character.menuFileKCMSaveAs->trigger();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].type, ui::MessageType::Warning);
        EXPECT_EQ(dialogs.shown()[0].text, "Overwrite?");
        // Both answers are covered by one comparison: the bytes are the same exactly when the
        // answer was No.
        EXPECT_EQ(fileBytes("old.kcm") == before, answer == ui::Answer::No);
        EXPECT_EQ(savedDialogsShown, answer == ui::Answer::No ? 0 : 1);
        if (answer == ui::Answer::No) {
            dialogs.clear();
            // Save follows the declined overwrite. If the page had kept the refused name, this
            // would write over the old file without asking, so both the prompt and the bytes are
            // checked.
            menus.character.menuFileKCMSave->trigger();
            EXPECT_EQ(dialogs.prompts(), QStringList({"Save As"}))
                << "a declined overwrite does not become the name Save writes to";
            EXPECT_EQ(fileBytes("old.kcm"), before);
        }
        dialogs.clear();
        // The counter belongs to the fixture, so it is set back for the next answer.
        savedDialogsShown = 0;
    }
}

TEST_F(EditorsCharacterTab, OpenAsksAboutUnsavedFontAndResetsTheEditor)
{
    start();
    writeFont("other.kcm", *patternFont(1));
    selectGlyph(0x41);
    // The button is used without an edit, which is enough to make the font count as unsaved.
    QTest::mouseClick(child<QPushButton>(*tab, "btFontUpdate"), Qt::LeftButton);
    dialogs.answer(ui::Answer::No);
    menus.character.menuFileKCMOpen->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList({"The fonts have not been saved\nContinue?"}));
    EXPECT_TRUE(dialogs.prompts().isEmpty()) << "No stops before the file dialog";

    dialogs.clear();
    dialogs.enter(path("other.kcm"));
    // Now both the font and the character have unsaved changes, but the question about the font
    // has to be the only one. It is accepted by default, and the edit is dropped with the old
    // font.
    clickPixel(3, 3);
    menus.character.menuFileKCMOpen->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList({"The fonts have not been saved\nContinue?"}));
    EXPECT_TRUE(state().font == *patternFont(1));
    expectListShows(0x41, state().font);
    EXPECT_EQ(state().SelectedCharacter, -1);
    EXPECT_FALSE(tab->isFontModified());
    EXPECT_FALSE(state().CharacterModified);
    EXPECT_EQ(child<QGroupBox>(*tab, "gbFontZoom")->title(), "Edit Character:");
    EXPECT_EQ(pixelAt(editor(), 1, 1), 0xFF808080u);
    EXPECT_FALSE(menus.character.menuKCMSetAllWhite->isEnabled());
    dialogs.clear();
    // Only the increase matters here, so the count is taken just before the save.
    const int savedBefore = savedDialogsShown;
    menus.character.menuFileKCMSave->trigger();
    EXPECT_TRUE(dialogs.prompts().isEmpty()) << "Save writes to the opened file without asking";
    EXPECT_TRUE(dialogs.texts().isEmpty());
    EXPECT_EQ(savedDialogsShown, savedBefore + 1);
}

TEST_F(EditorsCharacterTab, OpeningADamagedFileKeepsTheFont)
{
    start();
    writeFont("damaged.kcm", *patternFont(1));
    QByteArray bytes = fileBytes("damaged.kcm");
    // Only the end of the file is cut off, so a reader can get through the first glyphs before it
    // meets the problem. None of them may show up in the font.
    bytes.chop(200);
    QFile file(path("damaged.kcm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();

    selectGlyph(0x41);
    dialogs.enter(path("damaged.kcm"));
    menus.character.menuFileKCMOpen->trigger();
    EXPECT_EQ(takeTexts(), QStringList({"Error - Format problem in Character Memory file.\nMake certain \"" +
                                        path("damaged.kcm") + "\" is a Character Memory file for the KRT2910."}));
    EXPECT_TRUE(state().font == *font) << "no glyph of the damaged file reaches the font";
    // A failed opening leaves the selection and the shown file name as they were, as if the file
    // had not been chosen.
    EXPECT_EQ(state().SelectedCharacter, 0x41);
    EXPECT_EQ(child<QLineEdit>(*tab, "edFontFile")->text(), "defaultCM.kcm");
    dialogs.clear();
    dialogs.enter(std::nullopt);
    menus.character.menuFileKCMSave->trigger();
    EXPECT_EQ(dialogs.prompts(), QStringList({"Save As"})) << "Save asks for a name";
}

TEST_F(EditorsCharacterTab, MenusFollowThePageAndTheSelection)
{
    start();
    const CharacterBuilderMenu& m = menus.character;
    const QKeySequence ctrlS("Ctrl+S");
    // The state expected after a change to `page`: the glyph tools with Copy, then Paste, then
    // Clear with the imports and the export, and last Open, Save and Save As.
    struct Expected {
        PageShown page;
        bool tools, paste, clear, files;
        QKeySequence shortcut;
    };
    // Each call really changes the page, so the rows below depend on their order. RegisterAccess
    // turns the tools and the clear group off but leaves the file items as the page before had
    // them: enabled after OwnPage, disabled after OtherPage.
    auto check = [&](const Expected& e) {
        SCOPED_TRACE(static_cast<int>(e.page));
        tab->pgTabsChange(e.page);
        // The tools menu stays enabled on every page tried here; it is the items inside it that
        // change.
        EXPECT_TRUE(m.menuKCMTools->menuAction()->isEnabled());
        for (QAction* tool : {m.menuKCMSetAllWhite, m.menuKCMSetAllBlack, m.menuKCMSetAllTransparent,
                              m.menuKCMInvertColors, m.menuKCMFlipVertical, m.menuKCMFlipHorizontal, m.menuKCMCopy})
            EXPECT_EQ(tool->isEnabled(), e.tools);
        EXPECT_EQ(m.menuKCMPaste->isEnabled(), e.paste);
        for (QAction* item :
             {m.menuKCMClearAllData, m.menuKCMImportSheet, m.menuKCMImportTrueType, m.menuKCMExportSheet})
            EXPECT_EQ(item->isEnabled(), e.clear);
        for (QAction* file : {m.menuFileKCMOpen, m.menuFileKCMSave, m.menuFileKCMSaveAs})
            EXPECT_EQ(file->isEnabled(), e.files);
        // The shortcut goes with the file items: Save holds Ctrl+S while they are enabled and has
        // none while they are disabled.
        EXPECT_EQ(m.menuFileKCMSave->shortcut(), e.shortcut);
    };
    // No glyph selected, nothing copied.
    for (const Expected& e : {Expected{PageShown::OtherPage, false, false, false, false, {}},
                              Expected{PageShown::OwnPage, false, false, true, true, ctrlS},
                              Expected{PageShown::RegisterAccess, false, false, false, true, ctrlS}})
        check(e);
    // A selection and a copied glyph are what the tools and Paste wait for, so OwnPage now enables
    // everything. Leaving the page still has to turn all of it off.
    selectGlyph(0x41);
    menus.character.menuKCMCopy->trigger();
    for (const Expected& e : {Expected{PageShown::OwnPage, true, true, true, true, ctrlS},
                              Expected{PageShown::OtherPage, false, false, false, false, {}},
                              Expected{PageShown::RegisterAccess, false, false, false, false, {}},
                              Expected{PageShown::OtherPage, false, false, false, false, {}}})
        check(e);
}

}  // namespace
}  // namespace kit::test

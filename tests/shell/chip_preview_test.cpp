// "Chip Preview": the display builder's screen and font with the Controls tab's settings, drawn
// as the chip draws them once the same files are uploaded.
#include "tests/shell/builder_window.h"

#include "kit/picture/chip_picture.h"
#include "kit/control/controls_tab.h"
#include "kit/display/kdm_file.h"
#include "kit/font/kcm_file.h"
#include "tests/support/kit_on_line.h"
#include "kit/link/memory_uploads.h"
#include "kit/picture/picture_scale.h"
#include "kit/preview/chip_preview_window.h"
#include "kit/link/register_map.h"
#include "kit/picture/screen_files.h"
#include "kitsim/screen_of_chip.h"
#include "tests/support/form_child.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

using ui::test::child;
using ui::test::window;

namespace kit::test {
namespace {

// A base class for the sake of construction order: the simulated kit has to exist before
// BuilderWindow takes its connection.
struct KitPort {
    KitOnLine kit;
};

// The member kit does not get in the way of names such as kit::VM0, because lookup in front of ::
// ignores objects. Inside these tests kit.preset() is the simulated kit and kit::preset would be
// the namespace.
class ChipPreview : public KitPort, public BuilderWindow {
protected:
    ChipPreview() : BuilderWindow(kit.connection) {}

    // Uploads the builder's screen and font to the kit, as saved files.
    void uploadBuilderFiles()
    {
        const QString screenFile = files.filePath("screen.kdm");
        const QString fontFile = files.filePath("font.kcm");
        ASSERT_TRUE(SaveDisplayMemory(child<DisplayBuilderTab>(form, "tbCharMem")->state().screen.standard, fontFile,
                                      child<DisplayBuilderTab>(form, "tbCharMem")->state().screen.codes,
                                      child<DisplayBuilderTab>(form, "tbCharMem")->state().screen.attributes,
                                      screenFile));
        // The font is taken from the display builder's own state, not from the character builder's
        // tab, as the screen is drawn with it.
        ASSERT_TRUE(SaveCharacterPixels(child<DisplayBuilderTab>(form, "tbCharMem")->state().font, fontFile));
        ASSERT_TRUE(kit::UploadDisplayMemory(kit.connection, screenFile));
        ASSERT_TRUE(kit::UploadCharacterMemory(kit.connection, fontFile, progress));
        kit.newFrames();
    }

    // Looks the window up by name at each call, so the menu item must have opened the preview once
    // before this is used.
    ChipPreviewWindow& preview() { return *window<ChipPreviewWindow>("ChipPreview"); }

    // The preview shows what the kit's chip draws, in the preview's blink phase.
    void expectPreviewShowsTheKit()
    {
        // The expected picture is built from the simulated chip's state and not from the form, so
        // the two sides come by different routes. The phase is the preview's own, since its blink
        // timer may have changed it.
        const QImage expected = kit::renderPicture(kitsim::screenOfChip(kit.kit().state()), preview().phase());
        EXPECT_TRUE(preview().picture() == expected);
    }
};

TEST_F(ChipPreview, ShowsWhatTheKitDrawsWithTheSameFilesAndSettings)
{
    ASSERT_TRUE(kit.ready());
    uploadBuilderFiles();
    ASSERT_TRUE(kit.preset(kit::VM0, 0x48));  // PAL, OSD on
    ASSERT_TRUE(kit.preset(kit::VM1, 0xB6));  // gray background at 21 %, 4 fields, 1:3
    ASSERT_TRUE(kit.preset(kit::HOS, 0x25));
    ASSERT_TRUE(kit.preset(kit::VOS, 0x0C));
    ASSERT_TRUE(kit.preset(kit::RB0, 0x0E));
    ASSERT_TRUE(kit.preset(kit::RB0 + 2, 0x07));
    // The presets above were written straight to the chip. The Controls tab, and the preview
    // through it, learns of them only by reading the kit here.
    ASSERT_TRUE(form.RefreshControls());
    // Two key presses take the selector from row 0 to row 2. That row stays current, which is why
    // the row setting changed further down is found in register RB0 + 2.
    for (int row = 1; row <= 2; ++row)
        QTest::keyClick(child<QComboBox>(form, "cbCtrlRow"), Qt::Key_Down);  // the tab reads rows 1 and 2

    child<QAction>(form, "menuOptionsChipPreview")->trigger();
    ASSERT_TRUE(preview().isVisible());
    EXPECT_EQ(preview().windowTitle(), "Chip Preview");
    EXPECT_EQ(child<QLabel>(preview(), "lbNote")->text(),
              "The settings of the Controls tab.\nPAL: 16 rows of the screen over the video.");
    expectPreviewShowsTheKit();

    const QImage before = preview().picture();
    QTest::mouseClick(child<QPushButton>(form, "btCtrlHorzOffUp"), Qt::LeftButton);
    // Checks that the click reached the chip, 0x25 becoming 0x26, before the pictures are
    // compared; otherwise both could agree simply because nothing had moved.
    ASSERT_EQ(kit.chipRegister(kit::HOS), 0x26);
    expectPreviewShowsTheKit();
    EXPECT_FALSE(preview().picture() == before) << "moved one pixel right";
    QTest::keyClick(child<QComboBox>(form, "cbCtrlRowWhite"), Qt::Key_Up);
    ASSERT_EQ(kit.chipRegister(kit::RB0 + 2), 0x06);
    QTest::keyClick(child<QComboBox>(form, "cbCtrlBgMode"), Qt::Key_Up);
    // Only the top bit goes from 0xB6 to 0x36; the blink and background level settings stay. The
    // comparison after it covers this change and the row setting together.
    ASSERT_EQ(kit.chipRegister(kit::VM1), 0x36);
    expectPreviewShowsTheKit();
}

TEST_F(ChipPreview, BlinkingCellsFollowTheBlinkTimeAndDutyCycle)
{
    ASSERT_TRUE(kit.ready());
    // Must come before the upload, so that the kit's memory holds the blinking cells too.
    child<DisplayBuilderTab>(form, "tbCharMem")->menuKDMSetAllBlinkClick();
    uploadBuilderFiles();
    ASSERT_TRUE(kit.preset(kit::VM0, 0x48));
    ASSERT_TRUE(kit.preset(kit::VM1, 0x0B));  // 6 fields, 3:1
    ASSERT_TRUE(form.RefreshControls());
    child<QAction>(form, "menuOptionsChipPreview")->trigger();
    // With the timer stopped, showField() alone decides the phase and the loop does not depend on
    // the time it takes.
    child<QTimer>(preview(), "tiBlink")->stop();

    const kit::ChipScreen chip = kitsim::screenOfChip(kit.kit().state());
    int hidden = 0;
    for (long long field = 0; field < 48; ++field) {
        SCOPED_TRACE(field);
        preview().showField(field);
        // One cycle is 6 fields times 3 + 1, or 24 fields, with the first 18 shown. Field 17 is
        // still shown, 18 to 23 are hidden and 24 starts the next cycle.
        const kit::BlinkPhase phase = field % 24 < 18 ? kit::BlinkPhase::Shown : kit::BlinkPhase::Hidden;
        ASSERT_EQ(preview().phase(), phase);
        ASSERT_TRUE(preview().picture() == kit::renderPicture(chip, phase));
        hidden += phase == kit::BlinkPhase::Hidden;
    }
    // The 48 fields make two cycles with 6 hidden fields in each.
    EXPECT_EQ(hidden, 12);
    // If both phases gave the same picture, the comparisons in the loop would prove nothing about
    // blinking.
    EXPECT_FALSE(kit::renderPicture(chip, kit::BlinkPhase::Hidden) == kit::renderPicture(chip, kit::BlinkPhase::Shown));
}

TEST_F(ChipPreview, IsDrawnAgainWhenTheScreenChanges)
{
    ASSERT_TRUE(kit.ready());
    ASSERT_TRUE(kit.preset(kit::VM0, 0x48));
    ASSERT_TRUE(form.RefreshControls());
    // The preview is opened before the edits and not triggered again, so it has to follow them by
    // itself. Uploading afterwards brings the kit to the same contents for the comparison.
    child<QAction>(form, "menuOptionsChipPreview")->trigger();
    turnTo(1);
    child<QAction>(form, "menuKDMSetAllInvert")->trigger();
    child<QAction>(form, "menuKDMSetAllBgGrayLevel")->trigger();
    clickAt(*child<ZoomedImageControl>(form, "imCmbDispAll"), cellPoint(0));
    changeCell(0, 0x41);
    uploadBuilderFiles();
    expectPreviewShowsTheKit();

    // Ctrl+Z acts on the main window, which has to be active again after the picker and the
    // preview. It takes back the new glyph in cell 0.
    activate();
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    uploadBuilderFiles();
    expectPreviewShowsTheKit();
}

TEST_F(ChipPreview, AFreshlyPoweredKitShowsTheVideoAloneAndSaysWhy)
{
    ASSERT_TRUE(kit.ready());
    ASSERT_TRUE(form.RefreshControls());
    // Makes sure that the OSD bit really is off, as the note and the plain picture below both rest
    // on it.
    ASSERT_EQ(kit.chipRegister(kit::VM0), 0x00);
    child<QAction>(form, "menuOptionsChipPreview")->trigger();
    EXPECT_EQ(child<QLabel>(preview(), "lbNote")->text(),
              "The settings of the Controls tab.\nThe OSD is off (Enable OSD Display is "
              "not checked): the picture is the video alone.");
    expectPreviewShowsTheKit();
    // An image of the same size and format, filled with the colour of one corner pixel, equals the
    // preview only if no pixel in it differs.
    QImage video(preview().picture().size(), preview().picture().format());
    video.fill(preview().picture().pixel(0, 0));
    EXPECT_TRUE(preview().picture() == video);
}

TEST_F(ChipPreview, ANtscChipLeavesOutThePalScreensLastRows)
{
    ASSERT_TRUE(kit.ready());
    ASSERT_TRUE(kit.preset(kit::VM0, 0x08));  // NTSC, OSD on
    ASSERT_TRUE(form.RefreshControls());
    // The screen stays PAL while the chip is set to NTSC, so the test shows that the chip's
    // standard decides how many rows are drawn.
    ASSERT_EQ(child<DisplayBuilderTab>(form, "tbCharMem")->state().screen.standard, VideoStandard::PAL);
    child<QAction>(form, "menuOptionsChipPreview")->trigger();
    EXPECT_EQ(child<QLabel>(preview(), "lbNote")->text(),
              "The settings of the Controls tab.\nNTSC: 13 rows of the screen over the "
              "video; rows 13 to 15 are not shown.");
    // Rows 0 to 12 at 18 lines each make 234 lines; a PAL picture would have 16 rows.
    EXPECT_EQ(preview().picture().height(), 13 * 18);
}

TEST_F(ChipPreview, StaysUsableWhileTheMainWindowWaitsForTheKit)
{
    child<QAction>(form, "menuOptionsChipPreview")->trigger();
    // Disabling a widget in Qt disables its child widgets as well, so this shows that the preview
    // does not go down with the main window.
    form.setEnabled(false);
    EXPECT_TRUE(preview().isEnabled());
    EXPECT_TRUE(child<QComboBox>(preview(), "cbScale")->isEnabled());
    form.setEnabled(true);
}

TEST_F(ChipPreview, ItsBlinkTimerWaitsForTheNextPhaseAndIdlesWhileNothingBlinks)
{
    ASSERT_TRUE(kit.ready());
    ASSERT_TRUE(kit.preset(kit::VM0, 0x48));
    ASSERT_TRUE(kit.preset(kit::VM1, 0x0B));  // 6 fields, 3:1: shown for 18 fields, hidden for 6
    ASSERT_TRUE(form.RefreshControls());
    child<DisplayBuilderTab>(form, "tbCharMem")->menuKDMClearAllBlinkClick();
    child<QAction>(form, "menuOptionsChipPreview")->trigger();
    EXPECT_FALSE(child<QTimer>(preview(), "tiBlink")->isActive()) << "no cell blinks";

    // The preview is already open here, so the change of the cells alone has to start the timer.
    child<DisplayBuilderTab>(form, "tbCharMem")->menuKDMSetAllBlinkClick();
    ASSERT_TRUE(child<QTimer>(preview(), "tiBlink")->isActive());
    EXPECT_TRUE(child<QTimer>(preview(), "tiBlink")->isSingleShot());
    // At PAL's 50 fields a second a field lasts 20 ms, so the 18 shown fields give at most 360 ms.
    // The wait may be shorter if the timer starts partway through the phase.
    EXPECT_LE(child<QTimer>(preview(), "tiBlink")->interval(), 18 * 20) << "at the latest when the glyphs first hide";

    preview().hide();
    EXPECT_FALSE(child<QTimer>(preview(), "tiBlink")->isActive()) << "hidden, it does nothing";
}

TEST_F(ChipPreview, AtItsLargestScaleFitsTheScreenAndThePictureScrolls)
{
    child<QAction>(form, "menuOptionsChipPreview")->trigger();
    // The last entry in the list is the largest scale, which the next line confirms.
    child<QComboBox>(preview(), "cbScale")->setCurrentIndex(child<QComboBox>(preview(), "cbScale")->count() - 1);
    EXPECT_EQ(preview().scale(), kit::MaximumScale);
    // Lets pending resize and layout events run, so that the geometry and scroll bars read below
    // are the final ones.
    QApplication::processEvents();
    const QRect available = preview().screen()->availableGeometry();
    EXPECT_TRUE(available.contains(preview().frameGeometry()));
    EXPECT_TRUE(child<QScrollArea>(preview(), "sbPicture")->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(child<QScrollArea>(preview(), "sbPicture")->verticalScrollBar()->isVisible());
    // QImage compares the format along with the pixels, so both pictures are brought to the same
    // one first.
    EXPECT_TRUE(preview().scaledPicture().convertToFormat(QImage::Format_RGB32) ==
                kit::ScaledPicture(preview().picture(), kit::MaximumScale).convertToFormat(QImage::Format_RGB32));
}

TEST_F(ChipPreview, OpensWhollyOnTheScreenWithoutScrollBarsWhereThePictureFits)
{
    // Puts the main window well down the screen; wherever the preview opens in relation to it, its
    // frame must still fit the available area.
    form.move(0, 400);
    // Made by its first opening; then it opens again at scale 1.
    child<QAction>(form, "menuOptionsChipPreview")->trigger();
    child<QComboBox>(preview(), "cbScale")->setCurrentIndex(0);
    // The note comes with the kit's settings, once the window is shown, in either standard.
    for (const std::uint8_t videoMode : {kit::VM0_ENABLE_OSD, std::uint8_t{kit::VM0_PAL | kit::VM0_ENABLE_OSD}}) {
        // Converted to int because a std::uint8_t would be printed as a character.
        SCOPED_TRACE(int{videoMode});
        // Hidden first, so that the menu item opens the window anew for each standard and has to
        // size it again for that picture and note.
        preview().hide();
        ASSERT_TRUE(kit.preset(kit::VM0, videoMode));
        ASSERT_TRUE(form.RefreshControls());
        child<QAction>(form, "menuOptionsChipPreview")->trigger();
        QApplication::processEvents();
        // The note takes up room in the window, so the test for missing scroll bars counts only
        // once the text is there.
        ASSERT_FALSE(child<QLabel>(preview(), "lbNote")->text().isEmpty());
        const QRect available = preview().screen()->availableGeometry();
        EXPECT_TRUE(available.contains(preview().frameGeometry()));
        EXPECT_FALSE(child<QScrollArea>(preview(), "sbPicture")->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(child<QScrollArea>(preview(), "sbPicture")->verticalScrollBar()->isVisible());
    }
}

TEST_F(ChipPreview, IsScaledByTheChosenScale)
{
    child<QAction>(form, "menuOptionsChipPreview")->trigger();
    // The preview starts at scale 2, and one key press moves to the next entry, 3.
    EXPECT_EQ(preview().scale(), 2);
    QTest::keyClick(child<QComboBox>(preview(), "cbScale"), Qt::Key_Down);
    EXPECT_EQ(preview().scale(), 3);
    const QImage scaled = preview().scaledPicture();
    EXPECT_EQ(scaled.size(), preview().picture().size() * 3);
    EXPECT_TRUE(scaled.convertToFormat(QImage::Format_RGB32) ==
                kit::ScaledPicture(preview().picture(), 3).convertToFormat(QImage::Format_RGB32));
}

// The unnamed namespace keeps this type apart from the one of the same name in the undo tests,
// even when both are linked into one program.
struct StandalonePort {
    kit::PortConnection connection;
};

class StandaloneChipPreview : public StandalonePort, public BuilderWindow {
protected:
    StandaloneChipPreview() : BuilderWindow(connection) {}
};

TEST_F(StandaloneChipPreview, WithoutAKitShowsTheScreenAsRenderDrawsItsFile)
{
    child<QAction>(form, "menuOptionsChipPreview")->trigger();
    ChipPreviewWindow& preview = *window<ChipPreviewWindow>("ChipPreview");
    EXPECT_EQ(child<QLabel>(preview, "lbNote")->text(),
              "No kit has been read: the screen in its own standard with the OSD on, the "
              "other settings as the chip has them at power-on.\nPAL: 16 rows of the screen "
              "over the video.");
    // The expected picture is drawn from the file on disk, independently of the form. This local
    // variable hides the fixture's folder of the same name, so tests that need both write
    // this->files.
    const auto files = kit::readScreenFiles("defaultDM.kdm", "");
    ASSERT_TRUE(files);
    EXPECT_TRUE(preview.picture() == kit::renderPicture(*files, preview.phase()));
}

// "Background": the flat colour, the colour bars, or a picture chosen in the file dialog; a file
// that is no picture is told and changes nothing.
TEST_F(StandaloneChipPreview, BackgroundMenuPutsTheOverlayOverBarsOrAPicture)
{
    child<QAction>(form, "menuOptionsChipPreview")->trigger();
    ChipPreviewWindow& preview = *window<ChipPreviewWindow>("ChipPreview");
    const auto files = kit::readScreenFiles("defaultDM.kdm", "");
    ASSERT_TRUE(files);
    const kit::Background bars{kit::Background::Kind::ColourBars, {}};

    child<QAction>(preview, "menuBackgroundBars")->trigger();
    EXPECT_TRUE(preview.picture() == kit::renderPicture(*files, preview.phase(), bars));

    QImage video(40, 30, QImage::Format_RGB32);
    // One plain colour is enough, as the picture only has to be told apart from the bars and the
    // flat background.
    video.fill(qRgb(200, 30, 30));
    const QString videoFile = this->files.filePath("video.jpg");
    ASSERT_TRUE(video.save(videoFile, "JPEG"));
    dialogs.enter(videoFile);
    child<QAction>(preview, "menuBackgroundPicture")->trigger();
    kit::Background background;
    // JPEG is lossy, so the expected background is read back from the saved file and not taken
    // from the image in memory.
    ASSERT_TRUE(kit::readBackgroundPicture(background, videoFile));
    EXPECT_TRUE(preview.picture() == kit::renderPicture(*files, preview.phase(), background));
    // A picture that can be read must not bring up a message; this also leaves the list empty for
    // the check of the error text below.
    EXPECT_TRUE(dialogs.shown().empty());

    const QString notPicture = this->files.filePath("notes.png");
    QFile notes(notPicture);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("words");
    // Closing writes out the buffered text, so the program finds the words in a file whose name
    // promises a PNG.
    notes.close();
    dialogs.enter(notPicture);
    child<QAction>(preview, "menuBackgroundPicture")->trigger();
    EXPECT_EQ(dialogs.texts(),
              QStringList({"Error - Can't open background picture: " + notPicture + "\nnot a PNG or JPEG picture"}));
    // The earlier picture has to stay in place after the failed choice, so it is compared with the
    // same background as before.
    EXPECT_TRUE(preview.picture() == kit::renderPicture(*files, preview.phase(), background));

    child<QAction>(preview, "menuBackgroundFlat")->trigger();
    // Drawing without a background argument gives the flat colour, which must return here after
    // both the bars and the picture.
    EXPECT_TRUE(preview.picture() == kit::renderPicture(*files, preview.phase()));
}

}  // namespace
}  // namespace kit::test

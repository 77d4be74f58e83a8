// "Upload Selected Characters to the Kit": the selected glyph, or a range chosen with Shift and a
// click, goes to the kit from the builder's font, framed as the whole font goes.
#include "tests/shell/builder_window.h"

#include "kit/control/controls_tab.h"
#include "kit/font/tab/character_builder_tab.h"
#include "tests/support/kit_on_line.h"
#include "kit/link/link_messages.h"
#include "kit/picture/packed_glyphs.h"
#include "tests/support/form_child.h"

#include <QAction>

using ui::test::child;

namespace kit::test {
namespace {

// Runs the builder window against a simulated kit and checks the frames the upload item puts on
// the line. The kit sits in a base class of its own, listed ahead of the window's base, so its
// connection exists before the window takes it and outlives the window. A test turns to the font
// page, clicks glyphs, triggers the menu item, then compares the frames since the last look and
// the glyphs in the chip.
struct KitPort {
    explicit KitPort(kitsim::SimulatorOptions options = {}) : kit(std::move(options)) {}
    KitOnLine kit;
};

// The Controls tab reads its registers back after every command.
const QStringList ReadBack{"R80", "R81", "R82", "R83", "R90", "R8C"};

// Sends the press and the release straight to the control, so both are handled by the time this
// returns.
void shiftClickAt(ui::ImageControl& image, QPoint position)
{
    sendMouse(image, QEvent::MouseMove, position);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt's buttons argument is the state after the event: left held on the press, nothing held
        // on the release.
        QMouseEvent event(type, position, image.mapToGlobal(position), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::ShiftModifier);
        QApplication::sendEvent(&image, &event);
    }
}

class GlyphUpload : public KitPort, public BuilderWindow {
protected:
    explicit GlyphUpload(kitsim::SimulatorOptions options = {})
        : KitPort(std::move(options)), BuilderWindow(kit.connection)
    {
        form.EnableDeviceControls();
    }

    // The builder is made when its page is first shown, so turn to the font page before calling
    // this.
    CharacterBuilderTab& builder() { return *child<CharacterBuilderTab>(form, "tbFontMem"); }

    // The chip's glyph as the builder's font packs it.
    bool chipHoldsBuildersGlyph(int glyph)
    {
        // Glyphs lie end to end in the packed font: glyph 0x41 starts at byte 65 *
        // PackedGlyphSize.
        const CharacterMemoryImage packed = kit::packedFont(builder().state().font);
        // One copy of the chip's state is kept here, and the reference below points into it.
        const kitsim::ChipState state = kit.kit().state();
        const auto& chip = state.glyphs[glyph];
        return std::equal(chip.begin(), chip.end(), packed.begin() + glyph * PackedGlyphSize);
    }
};

TEST_F(GlyphUpload, SelectedGlyphAloneGoesUpWithTheOsdOffMeanwhile)
{
    ASSERT_TRUE(kit.ready());
    // 48 has bit 08 set. The upload must clear that bit alone, giving 40, and write 48 back
    // afterwards.
    ASSERT_TRUE(kit.preset(0x00, 0x48));  // PAL, OSD on
    turnTo(TForm1::FONT_BUILDER_PAGE);
    ASSERT_TRUE(child<QAction>(form, "menuKCMUploadSelected")->isEnabled());
    clickAt(*child<ZoomedImageControl>(builder(), "imFontAll"), GlyphPoint(0x41));
    child<QAction>(form, "menuKCMUploadSelected")->trigger();
    EXPECT_EQ(kit.newFrames(), QStringList({"R80", "W00=40", "G41", "W00=48"}) + ReadBack);
    EXPECT_TRUE(chipHoldsBuildersGlyph(0x41));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join("|").toStdString();
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(GlyphUpload, ShiftClickChoosesARangeEitherWay)
{
    ASSERT_TRUE(kit.ready());
    turnTo(TForm1::FONT_BUILDER_PAGE);
    clickAt(*child<ZoomedImageControl>(builder(), "imFontAll"), GlyphPoint(0x32));
    // The second click lies below the first, so the range runs backwards from 32 to 30, yet the
    // glyphs must go up in rising order.
    shiftClickAt(*child<ZoomedImageControl>(builder(), "imFontAll"), GlyphPoint(0x30));
    EXPECT_EQ(builder().state().SelectedCharacter, 0x32) << "the edited glyph stays";
    child<QAction>(form, "menuKCMUploadSelected")->trigger();
    // With no preset the register reads 00, and both writes around the glyphs still go out.
    EXPECT_EQ(kit.newFrames(), QStringList({"R80", "W00=00", "G30", "G31", "G32", "W00=00"}) + ReadBack);
    for (int glyph : {0x30, 0x31, 0x32})
        EXPECT_TRUE(chipHoldsBuildersGlyph(glyph)) << glyph;

    // A plain click starts a new selection of one glyph.
    clickAt(*child<ZoomedImageControl>(builder(), "imFontAll"), GlyphPoint(0x7E));
    child<QAction>(form, "menuKCMUploadSelected")->trigger();
    EXPECT_EQ(kit.newFrames(), QStringList({"R80", "W00=00", "G7E", "W00=00"}) + ReadBack);
}

TEST_F(GlyphUpload, NothingSelectedIsSaidAndNothingSent)
{
    ASSERT_TRUE(kit.ready());
    turnTo(TForm1::FONT_BUILDER_PAGE);
    // A disabled QAction ignores trigger(), so the message below also shows that the item stays
    // enabled without a selection.
    child<QAction>(form, "menuKCMUploadSelected")->trigger();
    EXPECT_EQ(dialogs.texts(),
              QStringList({"No character is selected.\nClick on a character in the Character List first."}));
    // Not even the first register read may go out.
    EXPECT_TRUE(kit.newFrames().isEmpty());
}

class GlyphUploadToASilentKit : public GlyphUpload {
protected:
    // The glyph's frame is the third.
    GlyphUploadToASilentKit() : GlyphUpload(droppingReplies({3})) {}
};

TEST_F(GlyphUploadToASilentKit, FailureIsToldAndThePollCancelled)
{
    ASSERT_TRUE(kit.ready());
    // The poll is turned on first, so that its being off at the end comes from the failure.
    child<QAction>(form, "menuOptionsPollStatusReg")->setChecked(true);
    turnTo(TForm1::FONT_BUILDER_PAGE);
    clickAt(*child<ZoomedImageControl>(builder(), "imFontAll"), GlyphPoint(0x41));
    child<QAction>(form, "menuKCMUploadSelected")->trigger();
    EXPECT_EQ(dialogs.texts(), QStringList({kit::chipAccessMessage("Error Writing to Character Memory.")}));
    EXPECT_FALSE(child<QAction>(form, "menuOptionsPollStatusReg")->isChecked());
    EXPECT_FALSE(child<QTimer>(form, "tiPollStatusReg")->isActive());
    // The unanswered G41 is sent once, the register is still written back after it, and the
    // read-back is left out.
    EXPECT_EQ(kit.newFrames(), QStringList({"R80", "W00=00", "G41", "W00=00"}));
}

class StandaloneGlyphUpload : public BuilderWindow {
protected:
    // The opposite of the setup above: the kit items must be grey whichever builder page is shown.
    StandaloneGlyphUpload() : BuilderWindow(port) { form.DisableDeviceControls(); }
    kit::PortConnection port;
};

TEST_F(StandaloneGlyphUpload, KitItemsAreGreyed)
{
    turnTo(TForm1::FONT_BUILDER_PAGE);
    EXPECT_FALSE(child<QAction>(form, "menuKCMUploadSelected")->isEnabled());
    turnTo(TForm1::DISPLAY_BUILDER_PAGE);
    EXPECT_FALSE(child<QAction>(form, "menuKDMSendAsYouEdit")->isEnabled());
    EXPECT_FALSE(child<QAction>(form, "menuKCMUploadSelected")->isEnabled());
}

}  // namespace
}  // namespace kit::test

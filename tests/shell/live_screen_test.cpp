// "Send to Kit as You Edit": the display builder's screen reaches the kit a moment after the
// edits stop, with the display upload's frames, never between the frames of another command.
#include "tests/shell/builder_window.h"

#include "kit/control/controls_tab.h"
#include "kit/display/tab/display_builder_tab.h"
#include "tests/support/kit_on_line.h"
#include "kit/link/link_messages.h"
#include "tests/support/form_child.h"

#include <QAction>
#include <QComboBox>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

using ui::test::child;

namespace kit::test {
namespace {

struct PacedKitPort {
    explicit PacedKitPort(kitsim::SimulatorOptions options) : kit(std::move(options)) {}
    KitOnLine kit;
};

kitsim::SimulatorOptions paced(kitsim::SimulatorOptions options = {})
{
    options.paced = true;
    return options;
}

class LiveScreen : public PacedKitPort, public BuilderWindow {
protected:
    explicit LiveScreen(kitsim::SimulatorOptions options = paced())
        : PacedKitPort(std::move(options)), BuilderWindow(kit.connection)
    {
        form.EnableDeviceControls();
    }

    LiveScreenSender& sender() { return *child<LiveScreenSender>(form, "liveScreen"); }

    // Waits until the chip's cell holds the code.
    bool chipShows(int cell, int code)
    {
        return QTest::qWaitFor([&] { return kit.kit().state().codes[cell] == code; }, 10000);
    }

    bool sendingEnds()
    {
        return QTest::qWaitFor([&] { return !sender().isSending(); }, 10000);
    }

    // Sets the selected cell's blink as the user does; an edit of its own, without a dialog.
    void setBlink(int value)
    {
        QComboBox* box = child<QComboBox>(form, "cbCmbCharBlink");
        box->setCurrentIndex(value);
        emit box->activated(value);
    }

    // Whether each display block is followed by its DMM write before any other frame.
    static bool blocksAreWhole(const QStringList& frames)
    {
        for (int i = 0; i < frames.size(); ++i) {
            if (frames[i] == "DM" && (i + 1 == frames.size() || frames[i + 1] != "W04=00"))
                return false;
        }
        return true;
    }
};

TEST_F(LiveScreen, TurningOnSendsTheBuildersScreenOnceAndEditsFollow)
{
    ASSERT_TRUE(kit.ready());
    ASSERT_TRUE(child<QAction>(form, "menuKDMSendAsYouEdit")->isEnabled());
    EXPECT_FALSE(child<QAction>(form, "menuKDMSendAsYouEdit")->isChecked()) << "off at start";
    turnTo(TForm1::DISPLAY_BUILDER_PAGE);
    const int firstCode = child<DisplayBuilderTab>(form, "tbCharMem")->state().screen.codes[0];
    child<QAction>(form, "menuKDMSendAsYouEdit")->trigger();
    EXPECT_TRUE(child<QAction>(form, "menuKDMSendAsYouEdit")->isChecked());
    ASSERT_TRUE(sendingEnds());
    ASSERT_TRUE(chipShows(0, firstCode));
    const QStringList first = kit.newFrames();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.mid(0, 2), QStringList({"DM", "W04=00"}));
    EXPECT_EQ(first.count("DM"), 1);

    changeCell(31, 0x41);
    ASSERT_TRUE(chipShows(31, 0x41));
    ASSERT_TRUE(sendingEnds());
    EXPECT_EQ(kit.newFrames().count("DM"), 1);

    // Off: edits stay in the builder.
    child<QAction>(form, "menuKDMSendAsYouEdit")->trigger();
    EXPECT_FALSE(child<QAction>(form, "menuKDMSendAsYouEdit")->isChecked());
    changeCell(32, 0x42);
    QTest::qWait(2 * LiveScreenSender::PauseMs);
    EXPECT_TRUE(kit.newFrames().isEmpty());
}

TEST_F(LiveScreen, TypedCharactersReachTheKit)
{
    ASSERT_TRUE(kit.ready());
    turnTo(TForm1::DISPLAY_BUILDER_PAGE);
    child<QAction>(form, "menuKDMSendAsYouEdit")->trigger();
    ASSERT_TRUE(sendingEnds());
    clickAt(*child<ZoomedImageControl>(form, "imCmbDispAll"), cellPoint(60));
    QTest::keyClicks(child<ZoomedImageControl>(form, "imCmbDispAll"), "OK");
    ASSERT_TRUE(chipShows(61, 'K'));
    EXPECT_EQ(kit.kit().state().codes[60], 'O');
}

TEST_F(LiveScreen, EditsWhileAScreenIsOnTheWireGoAfterItTheLatestWinning)
{
    ASSERT_TRUE(kit.ready());
    turnTo(TForm1::DISPLAY_BUILDER_PAGE);
    child<QAction>(form, "menuKDMSendAsYouEdit")->trigger();
    ASSERT_TRUE(sender().isSending());
    // The window takes edits while the screen goes out.
    changeCell(40, 0x43);
    changeCell(41, 0x44);
    changeCell(40, 0x45);
    ASSERT_TRUE(chipShows(40, 0x45));
    ASSERT_TRUE(sendingEnds());
    EXPECT_EQ(kit.kit().state().codes[41], 0x44);
    const QStringList frames = kit.newFrames();
    EXPECT_TRUE(blocksAreWhole(frames)) << frames.join(' ').toStdString();
}

// Each edit starts the pause again: while edits come every 100 ms no screen goes, and the one
// that goes starts a whole pause after the last edit before it.
TEST_F(LiveScreen, EveryEditStartsThePauseAgain)
{
    using Clock = std::chrono::steady_clock;
    ASSERT_TRUE(kit.ready());
    turnTo(TForm1::DISPLAY_BUILDER_PAGE);
    child<QAction>(form, "menuKDMSendAsYouEdit")->trigger();
    ASSERT_TRUE(sendingEnds());
    clickAt(*child<ZoomedImageControl>(form, "imCmbDispAll"), cellPoint(70));
    std::optional<Clock::time_point> started;
    QObject watch;
    QObject::connect(&sender(), &LiveScreenSender::SendingStarted, &watch, [&] {
        if (!started)
            started = Clock::now();
    });
    // Taken before each edit, which runs no event loop: no screen can start within it.
    std::vector<Clock::time_point> edits;
    // Eleven edits, a second from the first to the last, the last leaving the cell blinking.
    for (int i = 1; i <= 11; ++i) {
        if (i > 1)
            QTest::qWait(100);
        edits.push_back(Clock::now());
        setBlink(i % 2);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return started.has_value(); }, 10000));
    const auto lastEdit = std::prev(std::upper_bound(edits.begin(), edits.end(), *started));
    EXPECT_GE(*started - *lastEdit, std::chrono::milliseconds(LiveScreenSender::PauseMs))
        << "the screen went after edit " << (lastEdit - edits.begin() + 1) << " of 11";
    ASSERT_TRUE(sendingEnds());
}

TEST_F(LiveScreen, ACommandOrThePollWaitsForTheScreenOnTheWire)
{
    ASSERT_TRUE(kit.ready());
    ASSERT_TRUE(form.RefreshControls());
    child<QAction>(form, "menuOptionsPollStatusReg")->setChecked(true);
    form.startStatusPoll();
    kit.newFrames();
    child<QAction>(form, "menuKDMSendAsYouEdit")->trigger();
    ASSERT_TRUE(sender().isSending());
    EXPECT_FALSE(child<QTimer>(form, "tiPollStatusReg")->isActive()) << "the poll stops while a screen goes out";
    QTest::mouseClick(child<QPushButton>(form, "btCtrlHorzOffUp"), Qt::LeftButton);
    const QStringList frames = kit.newFrames();
    ASSERT_GE(frames.size(), 3);
    EXPECT_EQ(frames.mid(0, 2), QStringList({"DM", "W04=00"}));
    EXPECT_TRUE(frames[2].startsWith("W02=")) << frames.join(' ').toStdString();
    EXPECT_TRUE(child<QTimer>(form, "tiPollStatusReg")->isActive()) << "the poll goes on after both";
    QTest::qWait(1500);
    EXPECT_TRUE(kit.newFrames().contains("RA0"));
}

class LiveScreenToASilentKit : public LiveScreen {
protected:
    LiveScreenToASilentKit() : LiveScreen(droppingReplies({1})) {}
};

TEST_F(LiveScreenToASilentKit, AFailedSendTurnsItOffWithTheUploadMessage)
{
    ASSERT_TRUE(kit.ready());
    child<QAction>(form, "menuOptionsPollStatusReg")->setChecked(true);
    child<QAction>(form, "menuKDMSendAsYouEdit")->trigger();
    ASSERT_TRUE(sendingEnds());
    EXPECT_EQ(dialogs.texts(), QStringList({kit::chipAccessMessage(
                                   "Error Writing to Display Memory.\nSending to the kit as you edit has stopped: "
                                   "the kit did not acknowledge the screen.")}));
    EXPECT_FALSE(child<QAction>(form, "menuKDMSendAsYouEdit")->isChecked());
    EXPECT_FALSE(child<QAction>(form, "menuOptionsPollStatusReg")->isChecked());
    kit.newFrames();
    // Sending is off, not only its menu item: an edit puts nothing on the line, not even the first
    // bytes of a block (a paced block takes longer than the wait to become a frame).
    const std::size_t written = kit.connection.bytesWritten();
    turnTo(TForm1::DISPLAY_BUILDER_PAGE);
    changeCell(5, 0x41);
    QTest::qWait(2 * LiveScreenSender::PauseMs);
    EXPECT_EQ(kit.connection.bytesWritten(), written);
    EXPECT_FALSE(sender().isOn());
    EXPECT_TRUE(kit.newFrames().isEmpty());
}

// The kit vanishes while a screen is on the wire: the first failed frame ends sending, and the
// user is told so and why.
TEST_F(LiveScreen, AKitThatVanishesMidScreenEndsSendingWithTheReason)
{
    ASSERT_TRUE(kit.ready());
    turnTo(TForm1::DISPLAY_BUILDER_PAGE);
    child<QAction>(form, "menuKDMSendAsYouEdit")->trigger();
    ASSERT_TRUE(sendingEnds());
    changeCell(5, 0x41);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sender().isSending(); }, 10000));
    kit.kit().stop();
    ASSERT_TRUE(sendingEnds());
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].contains("Sending to the kit as you edit has stopped: the "))
        << dialogs.texts()[0].toStdString();
    EXPECT_FALSE(child<QAction>(form, "menuKDMSendAsYouEdit")->isChecked());
    EXPECT_FALSE(sender().isOn());
}

// The kit goes away between screens while the user types faster than the pause: the next
// keystroke tells that sending stopped and why, rather than the first screen once typing stops.
TEST_F(LiveScreen, AKitThatVanishesWhileTheUserTypesIsToldAtTheNextKeystroke)
{
    ASSERT_TRUE(kit.ready());
    turnTo(TForm1::DISPLAY_BUILDER_PAGE);
    child<QAction>(form, "menuKDMSendAsYouEdit")->trigger();
    ASSERT_TRUE(sendingEnds());
    clickAt(*child<ZoomedImageControl>(form, "imCmbDispAll"), cellPoint(60));
    kit.kit().stop();
    const std::size_t written = kit.connection.bytesWritten();
    // Keys half a pause apart never let the pause end.
    for (int i = 0; i < 20 && dialogs.texts().isEmpty(); ++i) {
        QTest::keyClick(child<ZoomedImageControl>(form, "imCmbDispAll"), Qt::Key_A);
        QTest::qWait(LiveScreenSender::PauseMs / 2);
    }
    ASSERT_EQ(dialogs.texts().size(), 1) << dialogs.texts().join('|').toStdString();
    EXPECT_TRUE(dialogs.texts()[0].contains(
        "Sending to the kit as you edit has stopped: the port hung up: the kit is no longer connected."))
        << dialogs.texts()[0].toStdString();
    EXPECT_FALSE(child<QAction>(form, "menuKDMSendAsYouEdit")->isChecked());
    EXPECT_FALSE(sender().isOn());
    EXPECT_EQ(kit.connection.bytesWritten(), written) << "nothing was written to the hung-up port";
}

}  // namespace
}  // namespace kit::test

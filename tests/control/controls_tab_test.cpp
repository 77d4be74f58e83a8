// The Controls tab against the kit simulator on a pseudo-terminal, through the real serial layer.
#include "kit/control/controls_tab.h"
#include "kit/display/kdm_file.h"
#include "kit/font/kcm_file.h"
#include "ui/image_control.h"
#include "tests/support/kit_on_line.h"
#include "ui/mouse_up_check_box.h"
#include "kit/link/forms/progress_form.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"
#include "kit/link/upload_commands.h"
#include "tests/support/form_child.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using ui::test::child;

namespace kit {
namespace {

// The tail shared by the messages of failed reads, writes and uploads; the tests put the first
// line in front of it. Its last sentence goes with the poll item being unticked.
const QString continuation = "\n\nMake certain:\n"
                             "     1. The EVKit is connected to Serial Port\n"
                             "     2. The EVkit is powered (LED should be on)\n"
                             "     3. The EVKit is not running in Demo Mode.\n\n"
                             "Polling of status register has been canceled.";

// A read frame names the register address with 0x80 added: R82 reads register 0x02 and R90
// register 0x10, the colours of row 0. A write frame uses the plain address, as in W02. The order
// matters, since the tests compare whole lists.
const QStringList refreshFrames = {"R80", "R81", "R82", "R83", "R90", "R8C"};

QStringList withRefresh(QStringList frames, const QString& row = "R90")
{
    // Works on a copy and changes slot 4, the row read, which is the one frame of a refresh that
    // depends on the row selected in the tab.
    QStringList refresh = refreshFrames;
    refresh[4] = row;
    return frames + refresh;
}

// What a user's choice in a drop-down list does: the new item, then the choice reported.
void choose(QComboBox* box, int index)
{
    // setCurrentIndex from code does not emit activated, the signal Qt sends for a user's choice,
    // so it is emitted by hand once the item is in place; the handler then finds the new index
    // already shown.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void click(QWidget* control)
{
    // Sends a left press and release to the control itself; the check boxes react to the mouse
    // button going up and not to a change of their state, as the keyboard test shows.
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// Each test drives a ControlsTab that is wired to a simulated kit and then looks at the frames
// that reached the kit, the dialogs that were shown or the state of the child widgets, found by
// object name. start() has to be called before line or tab is used.
class ControlsTabPage : public testing::Test {
protected:
    // May be called again within a test, once per case, and then brings up a new simulator, line
    // and tab. The dialogs and the progress form live on, so old dialog entries must be cleared
    // between cases. The options carry the faults, whose frame numbers start at 1 with each new
    // simulator.
    void start(kitsim::SimulatorOptions options = {})
    {
        line = std::make_unique<KitOnLine>(std::move(options));
        ASSERT_TRUE(line->ready());
        tab = std::make_unique<ControlsTab>(line->connection, progress);
        tab->show();
    }

    // Sets registers on the chip, then reads the tab back from it.
    void showChip(std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> registers)
    {
        // The presets and the refresh produce traffic of their own. Draining newFrames and the
        // dialogs afterwards leaves a test with just what its own action caused.
        for (const auto& [address, value] : registers)
            ASSERT_TRUE(line->preset(address, value));
        ASSERT_TRUE(tab->RefreshControls());
        line->newFrames();
        dialogs.clear();
    }

    QString copyDefaultFile(const char* name)
    {
        // Uploads work on a copy in the temporary folder, which disappears with the test.
        const QString path = folder.filePath(name);
        QFile::copy(QString(KRT2910_DEFAULT_FILES_DIR) + "/" + name, path);
        return path;
    }

    // Members are destroyed from the bottom up: the tab goes first, because it was built with the
    // line's connection and the progress form and must not outlive them.
    ui::ScriptedDialogs dialogs;
    TProgressForm progress;
    QTemporaryDir folder;
    std::unique_ptr<KitOnLine> line;
    std::unique_ptr<ControlsTab> tab;
};

TEST_F(ControlsTabPage, ListsTheSpecifiedItemsAndStartsWithoutSelections)
{
    start();
    auto items = [](QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    // Order counts as much as wording: the index of a gray level, blink, row colour or DAC item is
    // the value that goes into the register bits, so 21% at index 3 is written as 0x30.
    EXPECT_EQ(items(child<QComboBox>(*tab, "cbCtrlSyncMode")), QStringList({"Auto", "External", "Internal"}));
    EXPECT_EQ(items(child<QComboBox>(*tab, "cbCtrlGrayLvl")),
              QStringList({"0%", "7%", "14%", "21%", "28%", "35%", "42%", "49%"}));
    EXPECT_EQ(items(child<QComboBox>(*tab, "cbCtrlBlinkRate")),
              QStringList({"2 Fields", "4 Fields", "6 Fields", "8 Fields"}));
    EXPECT_EQ(items(child<QComboBox>(*tab, "cbCtrlBlinkDuty")), QStringList({"1:1", "1:2", "1:3", "3:1"}));
    EXPECT_EQ(items(child<QComboBox>(*tab, "cbCtrlRowWhite")), QStringList({"120%", "100%", "90%", "80%"}));
    EXPECT_EQ(items(child<QComboBox>(*tab, "cbCtrlDACTime")),
              QStringList({"20ns", "30ns", "35ns", "60ns", "80ns", "110ns"}));
    EXPECT_EQ(items(child<QComboBox>(*tab, "cbCtrlPiTime")),
              QStringList({"30n", "35ns", "50ns", "75ns", "100ns", "120ns"}));
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlRow")->count(), 16);
    // The row list starts at 0 because it picks the register to read, while lists that show chip
    // values stay at -1 until a refresh has filled them.
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlRow")->currentText(), "0");
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlVideoStd")->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlPiTime")->currentIndex(), -1);
    EXPECT_EQ(child<QLabel>(*tab, "lbCtrlVideoFormat")->text(), "None");
    EXPECT_EQ(child<QLabel>(*tab, "lbCtrlRstHold")->text(), "Ready");
    EXPECT_EQ(child<QTimer>(*tab, "tiPollStatusReg")->interval(), 1000);
    // The poll item is ticked from the start, yet the timer stands still until a poll or a click
    // on the item starts it.
    EXPECT_FALSE(child<QTimer>(*tab, "tiPollStatusReg")->isActive());
    EXPECT_TRUE(child<QAction>(*tab, "menuOptionsPollStatusReg")->isChecked());
    EXPECT_EQ(child<QAction>(*tab, "menuOptionsPollStatusReg")->text(), "&Poll Status Register");
    EXPECT_EQ(child<QLineEdit>(*tab, "edCtrlCmFile")->text(), "defaultDM.kdm");
    EXPECT_EQ(child<QLineEdit>(*tab, "edCtrlFmFile")->text(), "defaultCM.kcm");
    EXPECT_EQ(child<ui::ImageControl>(*tab, "imMakerLogo")->size(), QSize(213, 30));
}

TEST_F(ControlsTabPage, RefreshReadsTheSixRegistersInOrderAndShowsThemWithoutWriting)
{
    start();
    // 0x74 is PAL, Internal, VSYNC and the buffer on, with its inverted bit clear; 0xA7 is gray,
    // level 2, rate 1 and duty 3; 0x10 is the colour register of row 0.
    showChip({{0x00, 0x74}, {0x01, 0xA7}, {0x02, 0x00}, {0x03, 0x1F}, {0x10, 0x06}, {0x0C, 0x2D}});
    // showChip has already read the tab once and dropped those frames, so the six reads below
    // belong to this second refresh alone.
    ASSERT_TRUE(tab->RefreshControls());
    EXPECT_EQ(line->newFrames(), refreshFrames);
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlVideoStd")->currentText(), "PAL");
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlSyncMode")->currentText(), "Internal");
    EXPECT_FALSE(child<ui::MouseUpCheckBox>(*tab, "cbCtrlEnOSD")->isChecked());
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlDispOSD")->currentText(), "at VSYNC");
    EXPECT_TRUE(child<ui::MouseUpCheckBox>(*tab, "cbCtrlEnVideoBuf")->isChecked());
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlBgMode")->currentText(), "Gray Level");
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlGrayLvl")->currentText(), "14%");
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlBlinkRate")->currentText(), "4 Fields");
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlBlinkDuty")->currentText(), "3:1");
    // Stored 0 is shown as 0 - 32 and stored 0x1F as 31 - 16.
    EXPECT_EQ(child<QLabel>(*tab, "lbCtrlPiHorzOff")->text(), "-32 pixels");
    EXPECT_EQ(child<QLabel>(*tab, "lbCtrlPiVertOff")->text(), "15 pixels");
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlRowBlack")->currentText(), "10%");
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlRowWhite")->currentText(), "90%");
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlDACTime")->currentText(), "110ns");
    EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlPiTime")->currentText(), "120ns");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ControlsTabPage, RefreshStopsAtTheFirstFailedReadWithItsOneMessage)
{
    const char* firstLines[] = {
        "Error Reading from Video 0 Register.",           "Error Reading from Video 1 Register.",
        "Error Reading from Horizontal Offset Register.", "Error Reading from Vertical Offset Register.",
        "Error Reading from Row Color Register.",         "Error Reading from Pixel DAC Response Register.",
    };
    for (int failing = 0; failing < 6; ++failing) {
        SCOPED_TRACE(failing);
        dialogs.clear();
        // Frames count from 1, so failing = 2 drops the reply to the third read: R80, R81 and R82
        // go out, the message names the Horizontal Offset and nothing more is read.
        start(droppingReplies({failing + 1}));
        // Ticks the poll item, so that finding it unticked below is the work of the failed read.
        tab->EnableDeviceControls();
        EXPECT_FALSE(tab->RefreshControls());
        EXPECT_EQ(line->newFrames(), refreshFrames.mid(0, failing + 1));
        EXPECT_EQ(dialogs.texts(), QStringList({firstLines[failing] + continuation}));
        EXPECT_FALSE(child<QAction>(*tab, "menuOptionsPollStatusReg")->isChecked());
    }
}

struct HandlerCase {
    const char* name;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> chip;
    std::function<void(ControlsTab&)> action;
    QStringList frames;
};

TEST_F(ControlsTabPage, EachHandlerWritesItsValueThenReadsTheTabBack)
{
    // A handler that writes builds the whole register from the shown controls, so what the chip
    // held comes back in the value: 0x08 with sync External becomes 0x28, and 0x80 with duty 3
    // becomes 0x83. Clearing the display memory first reads register 0x04 and adds 0x04 to it,
    // which turns 0x01 into 0x05.
    const HandlerCase cases[] = {
        {"sync External with NTSC, OSD on, Immediately, buffer on",
         {{0x00, 0x08}},
         [](ControlsTab& t) { choose(child<QComboBox>(t, "cbCtrlSyncMode"), 1); },
         withRefresh({"W00=28"})},
        {"Auto read as 01 goes back as 00",
         {{0x00, 0x10}},
         [](ControlsTab& t) { choose(child<QComboBox>(t, "cbCtrlVideoStd"), 0); },
         withRefresh({"W00=00"})},
        {"display new OSD at VSYNC",
         {{0x00, 0x01}},
         [](ControlsTab& t) { choose(child<QComboBox>(t, "cbCtrlDispOSD"), 1); },
         withRefresh({"W00=05"})},
        {"software reset with first items and both boxes unchecked",
         {{0x00, 0x01}},
         [](ControlsTab& t) { click(child<QPushButton>(t, "btCtrlSwRst")); },
         withRefresh({"W00=03"})},
        {"click on Enable OSD Display",
         {{0x00, 0x00}},
         [](ControlsTab& t) { click(child<ui::MouseUpCheckBox>(t, "cbCtrlEnOSD")); },
         withRefresh({"W00=08"})},
        {"click on Video Buffer Enable",
         {{0x00, 0x00}},
         [](ControlsTab& t) { click(child<ui::MouseUpCheckBox>(t, "cbCtrlEnVideoBuf")); },
         withRefresh({"W00=01"})},
        {"right click on a check box writes its unchanged state",
         {{0x00, 0x08}},
         [](ControlsTab& t) {
             // The right button does not toggle the box, but its release still runs the handler,
             // so the same 0x08 is written again.
             QTest::mouseClick(child<ui::MouseUpCheckBox>(t, "cbCtrlEnOSD"), Qt::RightButton, {}, QPoint(5, 5));
         },
         withRefresh({"W00=08"})},
        {"background brightness 21%",
         {{0x01, 0x00}},
         [](ControlsTab& t) { choose(child<QComboBox>(t, "cbCtrlGrayLvl"), 3); },
         withRefresh({"W01=30"})},
        {"blink duty 3:1 with gray background",
         {{0x01, 0x80}},
         [](ControlsTab& t) { choose(child<QComboBox>(t, "cbCtrlBlinkDuty"), 3); },
         withRefresh({"W01=83"})},
        {"rise and fall time 110ns",
         {{0x0C, 0x00}},
         [](ControlsTab& t) { choose(child<QComboBox>(t, "cbCtrlDACTime"), 5); },
         withRefresh({"W0C=28"})},
        {"mux switch time 120ns",
         {{0x0C, 0x28}},
         [](ControlsTab& t) { choose(child<QComboBox>(t, "cbCtrlPiTime"), 5); },
         withRefresh({"W0C=2D"})},
        {"row 5 selected reads only that row",
         {{0x15, 0x04}},
         [](ControlsTab& t) { choose(child<QComboBox>(t, "cbCtrlRow"), 5); },
         {"R95"}},
        {"row 5 white 90% with black 10%",
         {{0x15, 0x04}},
         [](ControlsTab& t) {
             // Choosing the row first loads black 10% into the tab, as 0x04 is black item 1 in
             // bits 3-2. White item 2 then completes it to 0x06, and the refresh that follows
             // reads R95 in the place of R90.
             choose(child<QComboBox>(t, "cbCtrlRow"), 5);
             choose(child<QComboBox>(t, "cbCtrlRowWhite"), 2);
         },
         {"R95", "W15=06", "R80", "R81", "R82", "R83", "R95", "R8C"}},
        {"clear display memory",
         {{0x04, 0x01}},
         [](ControlsTab& t) { click(child<QPushButton>(t, "btCtrlClrCharMem")); },
         withRefresh({"R84", "W04=05"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        for (const auto& [address, value] : c.chip)
            ASSERT_TRUE(line->preset(address, value));
        ASSERT_TRUE(tab->RefreshControls());
        line->newFrames();
        dialogs.clear();
        c.action(*tab);
        EXPECT_EQ(line->newFrames(), c.frames);
        EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join("|").toStdString();
        // A command that disables the tab must enable it again before it returns.
        EXPECT_TRUE(tab->isEnabled());
    }
}

TEST_F(ControlsTabPage, KeyboardTogglingOfTheCheckBoxesWritesNothingUntilTheNextWrite)
{
    start();
    showChip({{0x00, 0x00}});
    child<ui::MouseUpCheckBox>(*tab, "cbCtrlEnOSD")->setFocus();
    QTest::keyClick(child<ui::MouseUpCheckBox>(*tab, "cbCtrlEnOSD"), Qt::Key_Space);
    child<ui::MouseUpCheckBox>(*tab, "cbCtrlEnVideoBuf")->setFocus();
    QTest::keyClick(child<ui::MouseUpCheckBox>(*tab, "cbCtrlEnVideoBuf"), Qt::Key_Space);
    EXPECT_TRUE(child<ui::MouseUpCheckBox>(*tab, "cbCtrlEnOSD")->isChecked());
    EXPECT_FALSE(child<ui::MouseUpCheckBox>(*tab, "cbCtrlEnVideoBuf")->isChecked());
    // Space changes both boxes without a mouse release, so the tab and the chip differ from here
    // on.
    EXPECT_TRUE(line->newFrames().isEmpty());

    choose(child<QComboBox>(*tab, "cbCtrlDispOSD"), 1);
    // The next write takes the shown boxes along: OSD 0x08, VSYNC 0x04 and the disabled buffer
    // 0x01 make 0x0D.
    EXPECT_EQ(line->newFrames(), withRefresh({"W00=0D"}));
}

// An empty message stands for a step that is carried out and read back; a filled one for a limit,
// where no frame may go out.
struct OffsetCase {
    const char* name;
    std::uint8_t address;
    std::uint8_t value;
    std::function<QPushButton*(ControlsTab&)> button;
    const char* shownBefore;
    QStringList frames;
    QString message;
    const char* shownAfter;
};

TEST_F(ControlsTabPage, OffsetButtonsStepWithinTheLimitsOfTheLastRead)
{
    // The step is counted from the value last read: stored 62 is shown as 30, goes up to 31 and is
    // written as 31 + 32 = 0x3F; vertically 16 is shown as 0 and goes up to 1 + 16 = 0x11.
    const OffsetCase cases[] = {
        {"HOS 63 up",
         0x02,
         63,
         [](ControlsTab& t) { return child<QPushButton>(t, "btCtrlHorzOffUp"); },
         "31 pixels",
         {},
         "Maximum Horizontal Offset has been reached",
         "31 pixels"},
        {"HOS 0 down",
         0x02,
         0,
         [](ControlsTab& t) { return child<QPushButton>(t, "btCtrlHorzOffDown"); },
         "-32 pixels",
         {},
         "Minimum Horizontal Offset has been reached",
         "-32 pixels"},
        {"HOS 62 up", 0x02, 62, [](ControlsTab& t) { return child<QPushButton>(t, "btCtrlHorzOffUp"); }, "30 pixels",
         withRefresh({"W02=3F"}), "", "31 pixels"},
        {"HOS 32 down", 0x02, 32, [](ControlsTab& t) { return child<QPushButton>(t, "btCtrlHorzOffDown"); }, "0 pixels",
         withRefresh({"W02=1F"}), "", "-1 pixels"},
        {"VOS 16 up", 0x03, 16, [](ControlsTab& t) { return child<QPushButton>(t, "btCtrlVertOffUp"); }, "0 pixels",
         withRefresh({"W03=11"}), "", "1 pixels"},
        {"VOS 31 up",
         0x03,
         31,
         [](ControlsTab& t) { return child<QPushButton>(t, "btCtrlVertOffUp"); },
         "15 pixels",
         {},
         "Maximum Vertical Offset has been reached",
         "15 pixels"},
        {"VOS 0 down",
         0x03,
         0,
         [](ControlsTab& t) { return child<QPushButton>(t, "btCtrlVertOffDown"); },
         "-16 pixels",
         {},
         "Minimum Vertical Offset has been reached",
         "-16 pixels"},
        {"VOS 1 down", 0x03, 1, [](ControlsTab& t) { return child<QPushButton>(t, "btCtrlVertOffDown"); }, "-15 pixels",
         withRefresh({"W03=00"}), "", "-16 pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        showChip({{c.address, c.value}});
        QLabel* label =
            c.address == 0x02 ? child<QLabel>(*tab, "lbCtrlPiHorzOff") : child<QLabel>(*tab, "lbCtrlPiVertOff");
        EXPECT_EQ(label->text(), c.shownBefore);
        // A new tab does not poll yet, so the timer is started here to see what a click does to
        // it.
        child<QTimer>(*tab, "tiPollStatusReg")->start();
        click(c.button(*tab));
        EXPECT_EQ(line->newFrames(), c.frames);
        EXPECT_EQ(dialogs.texts(), c.message.isEmpty() ? QStringList() : QStringList({c.message}));
        EXPECT_EQ(label->text(), c.shownAfter);
        EXPECT_TRUE(child<QTimer>(*tab, "tiPollStatusReg")->isActive())
            << "a limit touches no timer; a command puts it back";
    }
}

TEST_F(ControlsTabPage, RepeatedClicksStopAtTheMaximum)
{
    start();
    // Stored 29 is shown as 13: two clicks reach 15, stored as 31, and the other two each bring
    // the message.
    showChip({{0x03, 29}});
    for (int i = 0; i < 4; ++i)
        click(child<QPushButton>(*tab, "btCtrlVertOffUp"));
    EXPECT_EQ(line->chipRegister(0x03), 31);
    EXPECT_EQ(child<QLabel>(*tab, "lbCtrlPiVertOff")->text(), "15 pixels");
    EXPECT_EQ(dialogs.texts(),
              QStringList({"Maximum Vertical Offset has been reached", "Maximum Vertical Offset has been reached"}));
}

struct StatusCase {
    std::uint8_t status;
    QStringList labels;  // device, NV memory, loss of sync, input format
};

TEST_F(ControlsTabPage, ThePollShowsTheStatusAndRunsOn)
{
    const StatusCase cases[] = {
        {0x62, {"Resetting", "Busy", "No", "NTSC"}},
        {0x03, {"Ready", "Ready", "No", "ERROR"}},
        {0x05, {"Ready", "Ready", "Yes", "PAL"}},
        {0x00, {"Ready", "Ready", "No", "None"}},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        line->kit().setStatus(c.status);
        // Calls the timer's handler directly instead of waiting for its one-second interval.
        tab->tiPollStatusRegTimer();
        EXPECT_EQ(line->newFrames(), QStringList({"RA0"}));
        EXPECT_EQ(
            QStringList({child<QLabel>(*tab, "lbCtrlRstHold")->text(), child<QLabel>(*tab, "lbCtrlNvStatus")->text(),
                         child<QLabel>(*tab, "lbCtrlLos")->text(), child<QLabel>(*tab, "lbCtrlVideoFormat")->text()}),
            c.labels);
        // The timer was not running before the first call, so the handler must have started it
        // itself.
        EXPECT_TRUE(child<QTimer>(*tab, "tiPollStatusReg")->isActive());
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ControlsTabPage, AFailedPollCancelsPollingUntilTheItemIsClickedAgain)
{
    start();
    tab->EnableDeviceControls();
    line->kit().setStatus(0x62);
    // One good poll first puts Resetting on the label, which makes it visible that the failed poll
    // below does not overwrite it.
    tab->tiPollStatusRegTimer();
    line->kit().stop();
    tab->tiPollStatusRegTimer();
    EXPECT_EQ(dialogs.texts(), QStringList({"Error Reading from Status Register." + continuation}));
    EXPECT_FALSE(child<QAction>(*tab, "menuOptionsPollStatusReg")->isChecked());
    EXPECT_FALSE(child<QTimer>(*tab, "tiPollStatusReg")->isActive());
    EXPECT_EQ(child<QLabel>(*tab, "lbCtrlRstHold")->text(), "Resetting") << "a failed read leaves the labels";

    // The item toggles polling: ticking it starts the timer even though the kit is still stopped,
    // and a second click stops it again.
    child<QAction>(*tab, "menuOptionsPollStatusReg")->trigger();
    EXPECT_TRUE(child<QAction>(*tab, "menuOptionsPollStatusReg")->isChecked());
    EXPECT_TRUE(child<QTimer>(*tab, "tiPollStatusReg")->isActive());
    child<QAction>(*tab, "menuOptionsPollStatusReg")->trigger();
    EXPECT_FALSE(child<QAction>(*tab, "menuOptionsPollStatusReg")->isChecked());
    EXPECT_FALSE(child<QTimer>(*tab, "tiPollStatusReg")->isActive());
}

TEST_F(ControlsTabPage, AKitPulledMidSessionGivesOneMessageAndLeavesTheTabUsable)
{
    // Way 0 stops the kit itself. Way 1 has nothing to do at this point, because its faults were
    // set up at the start and begin with frame 8.
    const std::function<void(KitOnLine&)> pulls[] = {
        [](KitOnLine& l) { l.kit().stop(); },
        [](KitOnLine&) {},  // the kit stops answering: replies dropped from here on
    };
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        dialogs.clear();
        // A preset and a refresh come first: seven frames.
        start(way == 0 ? kitsim::SimulatorOptions{} : droppingReplies({8, 9, 10, 11, 12}));
        showChip({{0x00, 0x08}});
        tab->EnableDeviceControls();
        child<QTimer>(*tab, "tiPollStatusReg")->start();
        pulls[way](*line);

        // One message for one choice: after the failed write the handler must not go on to the
        // refresh, whose first read would fail as well and open a second box.
        choose(child<QComboBox>(*tab, "cbCtrlSyncMode"), 2);
        EXPECT_EQ(dialogs.texts(), QStringList({"Error Writing to Video 0 Register.\n\nMake certain:\n"
                                                "     1. The EVKit is connected to Serial Port\n"
                                                "     2. The EVkit is powered (LED should be on)\n"
                                                "     3. The EVKit is not running in Demo Mode.\n\n"
                                                "Polling of status register has been canceled."}));
        EXPECT_FALSE(child<QTimer>(*tab, "tiPollStatusReg")->isActive());
        EXPECT_FALSE(child<QAction>(*tab, "menuOptionsPollStatusReg")->isChecked());
        EXPECT_TRUE(tab->isEnabled());
        EXPECT_EQ(child<QComboBox>(*tab, "cbCtrlSyncMode")->currentText(), "Internal")
            << "the user's choice stays shown";

        // The tab stays in use, so a second command is tried on the dead line and fails with its
        // own first line.
        click(child<QPushButton>(*tab, "btCtrlHorzOffUp"));
        EXPECT_EQ(dialogs.texts().size(), 2);
        EXPECT_EQ(dialogs.texts().last(), "Error Writing to Horizontal Offset Register." + continuation);
    }
}

TEST_F(ControlsTabPage, ClearingDisplayMemoryReportsAFailedModeRead)
{
    start(droppingReplies({1}));
    click(child<QPushButton>(*tab, "btCtrlClrCharMem"));
    // The mode has to be read before a bit can be added to it, so without that reply there is
    // nothing to write.
    EXPECT_EQ(line->newFrames(), QStringList({"R84"}));
    EXPECT_EQ(dialogs.texts(), QStringList({"Error Reading Display Memory Mode Register." + continuation}));
}

TEST_F(ControlsTabPage, DisplayMemoryUploadSendsTheFileAndReadsTheTabBack)
{
    start();
    child<QLineEdit>(*tab, "edCtrlCmFile")->setText(copyDefaultFile("defaultDM.kdm"));
    child<QTimer>(*tab, "tiPollStatusReg")->start();
    click(child<QPushButton>(*tab, "btCtrlCmUpload"));
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join("|").toStdString();
    const QStringList frames = line->newFrames();
    // DM, W04 and the six reads of the refresh make eight; codes of 0xFF in the file bring writes
    // of their own in between.
    ASSERT_GE(frames.size(), 8);
    EXPECT_EQ(frames.mid(0, 2), QStringList({"DM", "W04=00"}));
    EXPECT_EQ(frames.mid(frames.size() - 6), refreshFrames);

    // Reads the same file once more and compares its codes with what the chip holds, so the check
    // does not depend on the frames.
    CellCodes codes{};
    CellAttributeBytes attributes{};
    ASSERT_TRUE(ReadDisplayMemoryFile(codes, attributes, child<QLineEdit>(*tab, "edCtrlCmFile")->text()));
    const auto chip = line->kit().state();
    for (int cell = 0; cell < 480; ++cell)
        ASSERT_EQ(chip.codes[cell], codes[cell]) << cell;
    EXPECT_TRUE(child<QTimer>(*tab, "tiPollStatusReg")->isActive());
    EXPECT_TRUE(tab->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ControlsTabPage, AnUnreadableScreenFileShowsTheReadersMessageThenTheUploads)
{
    start();
    child<QLineEdit>(*tab, "edCtrlCmFile")->setText(folder.filePath("missing.kdm"));
    child<QTimer>(*tab, "tiPollStatusReg")->start();
    click(child<QPushButton>(*tab, "btCtrlCmUpload"));
    // The file is read before anything is sent. The reader reports first and the upload after it;
    // only the upload's text is compared here.
    EXPECT_TRUE(line->newFrames().isEmpty());
    ASSERT_EQ(dialogs.texts().size(), 2);
    EXPECT_EQ(dialogs.texts().last(), "Error Writing to Display Memory." + continuation);
    EXPECT_FALSE(child<QTimer>(*tab, "tiPollStatusReg")->isActive());
}

// A display upload fails when the kit leaves its block or any of the writes that follow it
// unanswered.
TEST_F(ControlsTabPage, ADisplayUploadWithAnUnansweredFrameShowsTheUploadsMessage)
{
    // Cell 2 holds 0xFF: frame 1 is the block, 2 the DMM write, 3 to 5 the writes of cell 2.
    QByteArray screen = "KRT2910\r\nPAL\r\ndefaultCM.kcm\r\n";
    // One line for the code and one for the attribute of each cell. Code 255 in cell 2 is followed
    // up with three writes of its own, which gives the cases below frames 3 to 5 to spoil.
    for (int cell = 0; cell < 480; ++cell)
        screen += (cell == 2 ? "255" : "65") + QByteArray("\r\n0\r\n");
    const QString screenFile = folder.filePath("hidden.kdm");
    QFile file(screenFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(screen), screen.size());
    file.close();
    const struct {
        kitsim::FaultKind kind;
        int frame;
    } cases[] = {{kitsim::FaultKind::Drop, 1}, {kitsim::FaultKind::Corrupt, 2}, {kitsim::FaultKind::Drop, 5}};
    for (const auto& c : cases) {
        kitsim::SimulatorOptions options;
        options.faults = {{c.frame, c.kind, 0}};
        start(options);
        dialogs.clear();
        child<QLineEdit>(*tab, "edCtrlCmFile")->setText(screenFile);
        tab->EnableDeviceControls();
        child<QTimer>(*tab, "tiPollStatusReg")->start();
        click(child<QPushButton>(*tab, "btCtrlCmUpload"));
        // The upload ends at the spoiled frame: the frame count equals its number, so neither the
        // remaining writes nor the refresh went out.
        EXPECT_EQ(line->newFrames().size(), c.frame) << "nothing after frame " << c.frame;
        EXPECT_EQ(dialogs.texts(), QStringList({"Error Writing to Display Memory." + continuation})) << c.frame;
        EXPECT_FALSE(child<QAction>(*tab, "menuOptionsPollStatusReg")->isChecked());
        EXPECT_FALSE(child<QTimer>(*tab, "tiPollStatusReg")->isActive());
        EXPECT_TRUE(tab->isEnabled());
    }
}

TEST_F(ControlsTabPage, ACharacterUploadWithoutVideoMode0SendsNothingMore)
{
    // Frame 1 is the preset; frame 2 the upload's read of VM0.
    start(droppingReplies({2}));
    // The preset is counted by the simulator but is not listed by newFrames, so the expected list
    // starts with the upload's own R80.
    ASSERT_TRUE(line->preset(0x00, 0x48));
    child<QLineEdit>(*tab, "edCtrlFmFile")->setText(copyDefaultFile("defaultCM.kcm"));
    click(child<QPushButton>(*tab, "btCtrlFmUpload"));
    // Without the old value of register 0x00 the upload could not give it back, so it must not
    // switch the OSD off or send a glyph.
    EXPECT_EQ(line->newFrames(), QStringList({"R80"}));
    EXPECT_EQ(dialogs.texts(), QStringList({"Error Writing to Character Memory." + continuation}));
    EXPECT_EQ(line->chipRegister(0x00), 0x48);
    EXPECT_FALSE(progress.isVisible());
}

// Closing the progress dialog's window (Alt+F4, the title bar's button) does nothing while the
// upload runs.
TEST_F(ControlsTabPage, TheProgressDialogCannotBeClosedWhileTheUploadRuns)
{
    start();
    child<QLineEdit>(*tab, "edCtrlFmFile")->setText(copyDefaultFile("defaultCM.kcm"));
    // Both flags start with the failing value, so the test also fails when position 10 is never
    // reached.
    bool closeAccepted = true;
    bool shownAfterClose = false;
    // The bar moves while the upload runs, so a slot on it can try to close the window in the
    // middle of the work.
    QObject::connect(child<QProgressBar>(progress, "pb"), &QProgressBar::valueChanged, [&](int position) {
        if (position != 10)
            return;
        QCloseEvent close;
        // sendEvent delivers at once, so the answer can be read from the event on the next line.
        QCoreApplication::sendEvent(progress.windowHandle(), &close);
        closeAccepted = close.isAccepted();
        shownAfterClose = progress.isVisible();
    });
    click(child<QPushButton>(*tab, "btCtrlFmUpload"));
    EXPECT_FALSE(closeAccepted);
    EXPECT_TRUE(shownAfterClose);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join("|").toStdString();
    // Two frames prepare, 256 carry the glyphs, one gives register 0x00 back and six refresh the
    // tab: 265 in all.
    EXPECT_EQ(line->newFrames().size(), 2 + 256 + 1 + 6) << "the upload went on to its end";
    EXPECT_FALSE(progress.isVisible());
}

TEST_F(ControlsTabPage, CharacterMemoryUploadShowsProgressAndRestoresVideoMode0)
{
    start();
    showChip({{0x00, 0x48}});
    child<QLineEdit>(*tab, "edCtrlFmFile")->setText(copyDefaultFile("defaultCM.kcm"));
    QList<int> positions;
    bool shownWhileSending = true;
    bool windowDisabledWhileSending = true;
    QObject::connect(child<QProgressBar>(progress, "pb"), &QProgressBar::valueChanged, [&](int position) {
        positions << position;
        // Position 0 is excused, as the bar may be set to it before the form is on the screen.
        shownWhileSending = shownWhileSending && (position == 0 || progress.isVisible());
        windowDisabledWhileSending = windowDisabledWhileSending && !tab->isEnabled();
    });
    click(child<QPushButton>(*tab, "btCtrlFmUpload"));

    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join("|").toStdString();
    const QStringList frames = line->newFrames();
    ASSERT_EQ(frames.size(), 2 + 256 + 1 + 6);
    // 0x48 is PAL 0x40 with the OSD bit 0x08. Only the OSD bit is cleared for the upload, which
    // gives W00=40, and the write after the last glyph puts 0x48 back.
    EXPECT_EQ(frames.mid(0, 3), QStringList({"R80", "W00=40", "G00"}));
    EXPECT_EQ(frames.at(2 + 255), "GFF");
    EXPECT_EQ(frames.at(2 + 256), "W00=48");
    EXPECT_EQ(frames.mid(2 + 256 + 1), refreshFrames);
    EXPECT_EQ(progress.windowTitle(), "Uploading Character Memory...");
    // Positions are glyph numbers, 0 to 255, so the bar is full with the last glyph and not
    // before.
    EXPECT_EQ(child<QProgressBar>(progress, "pb")->maximum(), 255);
    EXPECT_EQ(positions.last(), 255);
    EXPECT_TRUE(shownWhileSending);
    EXPECT_TRUE(windowDisabledWhileSending);
    EXPECT_FALSE(progress.isVisible());

    CharacterMemoryImage font{};
    ASSERT_TRUE(ReadCharacterMemoryFile(font, child<QLineEdit>(*tab, "edCtrlFmFile")->text()));
    const auto chip = line->kit().state();
    // A glyph takes 54 bytes and they lie one after another: glyph 2 begins at byte 108 of the
    // image.
    for (int glyph = 0; glyph < 256; ++glyph)
        for (int byte = 0; byte < 54; ++byte)
            ASSERT_EQ(chip.glyphs[glyph][byte], font[glyph * 54 + byte]) << glyph << " " << byte;
    EXPECT_EQ(line->chipRegister(0x00), 0x48);
}

TEST_F(ControlsTabPage, ACharacterUploadWhoseTenthReplyIsMissingGivesVideoMode0ItsValueBack)
{
    // Frames 1 and 2 read VM0 and switch the OSD off; glyph 9 is frame 12.
    start(droppingReplies({12}));
    ASSERT_TRUE(line->preset(0x00, 0x08));  // frame 1 of the simulator's count
    child<QLineEdit>(*tab, "edCtrlFmFile")->setText(copyDefaultFile("defaultCM.kcm"));
    tab->EnableDeviceControls();
    child<QTimer>(*tab, "tiPollStatusReg")->start();
    click(child<QPushButton>(*tab, "btCtrlFmUpload"));

    const QStringList frames = line->newFrames();
    // The preset was frame 1, so R80 and W00=00 are 2 and 3 and G00 to G08 are 4 to 12. The reply
    // to G08 is lost, no further glyph goes out, and one more write restores the register.
    ASSERT_EQ(frames.size(), 2 + 9 + 1);
    EXPECT_EQ(frames.mid(0, 2), QStringList({"R80", "W00=00"}));
    EXPECT_EQ(frames.at(2 + 8), "G08");
    EXPECT_EQ(frames.last(), "W00=08");
    EXPECT_EQ(dialogs.texts(), QStringList({"Error Writing to Character Memory." + continuation}));
    EXPECT_FALSE(progress.isVisible());
    EXPECT_FALSE(child<QAction>(*tab, "menuOptionsPollStatusReg")->isChecked());
    EXPECT_FALSE(child<QTimer>(*tab, "tiPollStatusReg")->isActive());
    EXPECT_EQ(line->chipRegister(0x00), 0x08) << "the chip shows the OSD on, as the tab does";
    EXPECT_TRUE(tab->isEnabled());
}

// A font that went up whose VM0 given back is not acknowledged may have left the OSD off: the
// box says so after the upload's own line.
TEST_F(ControlsTabPage, ACharacterUploadWhoseVideoMode0GivenBackIsNotAcknowledgedSaysSo)
{
    // Frames 2 and 3 read VM0 and switch the OSD off; 256 glyphs follow; frame 260 gives VM0 back.
    start(droppingReplies({260}));
    ASSERT_TRUE(line->preset(0x00, 0x08));
    child<QLineEdit>(*tab, "edCtrlFmFile")->setText(copyDefaultFile("defaultCM.kcm"));
    tab->EnableDeviceControls();
    click(child<QPushButton>(*tab, "btCtrlFmUpload"));

    const QStringList frames = line->newFrames();
    // The glyphs and the write that restores the register are all sent, but the refresh is not:
    // the lost reply makes the upload count as failed.
    ASSERT_EQ(frames.size(), 2 + 256 + 1);
    EXPECT_EQ(frames.last(), "W00=08");
    // The line is fetched from uploadStepLine, so the test follows its wording; it goes between
    // the first line and the common tail.
    const QString notGivenBack = kit::uploadStepLine({kit::UploadStep::Kind::VideoMode0NotGivenBack});
    EXPECT_EQ(dialogs.texts(), QStringList({"Error Writing to Character Memory.\n" + notGivenBack + continuation}));
    EXPECT_FALSE(child<QAction>(*tab, "menuOptionsPollStatusReg")->isChecked());
}

TEST_F(ControlsTabPage, AFontFileThatCannotBeReadLeavesTheChipAlone)
{
    start();
    showChip({{0x00, 0x08}});
    child<QLineEdit>(*tab, "edCtrlFmFile")->setText(folder.filePath("missing.kcm"));
    click(child<QPushButton>(*tab, "btCtrlFmUpload"));
    // The font is read before register 0x00 is touched, so the OSD is never switched off and not
    // even R80 goes out.
    EXPECT_TRUE(line->newFrames().isEmpty());
    ASSERT_EQ(dialogs.texts().size(), 2);
    EXPECT_EQ(dialogs.texts().last(), "Error Writing to Character Memory." + continuation);
    EXPECT_EQ(line->chipRegister(0x00), 0x08);
    EXPECT_TRUE(child<ui::MouseUpCheckBox>(*tab, "cbCtrlEnOSD")->isChecked());
}

TEST_F(ControlsTabPage, DeviceControlsAreSwitchedTogetherWithThePollItem)
{
    start();
    tab->DisableDeviceControls();
    // A selection of lists, check boxes, buttons, an edit box and a status label, not the full
    // set: the sync list, for one, is not in it.
    const QList<QWidget*> device = {child<QComboBox>(*tab, "cbCtrlVideoStd"),
                                    child<ui::MouseUpCheckBox>(*tab, "cbCtrlEnOSD"),
                                    child<ui::MouseUpCheckBox>(*tab, "cbCtrlEnVideoBuf"),
                                    child<QComboBox>(*tab, "cbCtrlPiTime"),
                                    child<QComboBox>(*tab, "cbCtrlRow"),
                                    child<QPushButton>(*tab, "btCtrlSwRst"),
                                    child<QLineEdit>(*tab, "edCtrlFmFile"),
                                    child<QPushButton>(*tab, "btCtrlOpenCmFile"),
                                    child<QPushButton>(*tab, "btCtrlFmUpload"),
                                    child<QLabel>(*tab, "lbCtrlVideoFormat"),
                                    child<QPushButton>(*tab, "btCtrlVertOffDown")};
    for (QWidget* control : device)
        EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
    // The poll item is unticked as well as disabled; enabling the controls below ticks it again
    // without a click.
    EXPECT_FALSE(child<QAction>(*tab, "menuOptionsPollStatusReg")->isEnabled());
    EXPECT_FALSE(child<QAction>(*tab, "menuOptionsPollStatusReg")->isChecked());
    EXPECT_TRUE(child<QLabel>(*tab, "lbCtrlPiHorzOff")->isEnabled());
    for (QLabel* status : {child<QLabel>(*tab, "lbCtrlRstHold"), child<QLabel>(*tab, "lbCtrlNvStatus"),
                           child<QLabel>(*tab, "lbCtrlLos"), child<QLabel>(*tab, "lbCtrlVideoFormat")})
        EXPECT_EQ(status->text(), "Unknown") << "without a kit nothing is known";

    tab->EnableDeviceControls();
    for (QWidget* control : device)
        EXPECT_TRUE(control->isEnabled());
    EXPECT_TRUE(child<QAction>(*tab, "menuOptionsPollStatusReg")->isEnabled());
    EXPECT_TRUE(child<QAction>(*tab, "menuOptionsPollStatusReg")->isChecked());
}

TEST_F(ControlsTabPage, TheFileButtonsPutTheChosenFileIntoTheirBoxes)
{
    start();
    // Queues the answer for the next file dialog. A name without a suffix gets .kdm added, while
    // big.kcm further down is taken as it is.
    dialogs.enter(QString("/data/screens/title"));
    click(child<QPushButton>(*tab, "btCtrlOpenCmFile"));
    EXPECT_EQ(child<QLineEdit>(*tab, "edCtrlCmFile")->text(), "/data/screens/title.kdm");
    // No name stands for a cancelled dialog, which must leave the earlier path in the box.
    dialogs.enter(std::nullopt);
    click(child<QPushButton>(*tab, "btCtrlOpenCmFile"));
    EXPECT_EQ(child<QLineEdit>(*tab, "edCtrlCmFile")->text(), "/data/screens/title.kdm");
    dialogs.enter(QString("/data/fonts/big.kcm"));
    click(child<QPushButton>(*tab, "btCtrlOpenFmFile"));
    EXPECT_EQ(child<QLineEdit>(*tab, "edCtrlFmFile")->text(), "/data/fonts/big.kcm");
    EXPECT_TRUE(line->newFrames().isEmpty());
}

TEST_F(ControlsTabPage, ShiftWithARightClickOnTheLogoAsksForTheRegisterAccessTab)
{
    start();
    int toggles = 0;
    QObject::connect(tab.get(), &ControlsTab::RegisterAccessToggled, [&] { ++toggles; });
    // Only the first click has both the right button and Shift; the next two each lack one of
    // them, so one toggle is expected.
    QTest::mouseClick(child<ui::ImageControl>(*tab, "imMakerLogo"), Qt::RightButton, Qt::ShiftModifier, QPoint(10, 10));
    QTest::mouseClick(child<ui::ImageControl>(*tab, "imMakerLogo"), Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseClick(child<ui::ImageControl>(*tab, "imMakerLogo"), Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 10));
    EXPECT_EQ(toggles, 1);
}

}  // namespace
}  // namespace kit

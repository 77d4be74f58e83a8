// Replies lost or garbled at random while the Controls tab polls the status register: each lost
// reply ends the poll with its one message after the reply's time-out, and the poll, switched on
// again, goes on with the next reply.
#include "kit/control/controls_tab.h"
#include "tests/faults/fault_fixtures.h"
#include "tests/support/kit_on_line.h"
#include "kitsim/kit_simulator.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/form_child.h"

#include <QAction>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <random>
#include <set>

using ui::test::child;

namespace {

const QString statusFailure = kit::test::chipAccessText("Error Reading from Status Register.");

TEST(FaultsDroppedReplies, PollingStopsAtEachLostReplyAndResumes)
{
    constexpr int polls = 60;
    std::mt19937 random(2910);
    std::bernoulli_distribution lost(0.25);
    std::set<int> lostFrames;
    kitsim::SimulatorOptions options;
    for (int frame = 1; frame <= polls; ++frame) {
        if (lost(random)) {
            lostFrames.insert(frame);
            const auto kind = frame % 2 ? kitsim::FaultKind::Drop : kitsim::FaultKind::Corrupt;
            options.faults.push_back({frame, kind, 0});
        }
    }
    ASSERT_FALSE(lostFrames.empty());
    // 0x02: the chip out of reset, in NTSC; 0x03 only differs in the video format bit.
    options.status = 0x02;
    kitsim::KitSimulator kit(options);
    ASSERT_TRUE(kit.start());
    kit::PortConnection connection;
    ASSERT_TRUE(connection.OpenPort(kit.portPath()));
    kit::test::ProgressTrap progress(-1, {});
    kit::ControlsTab tab(connection, progress);
    ui::ScriptedDialogs dialogs;

    if (!child<QAction>(tab, "menuOptionsPollStatusReg")->isChecked())
        tab.menuOptionsPollStatusRegClick();
    ASSERT_TRUE(child<QAction>(tab, "menuOptionsPollStatusReg")->isChecked());
    for (int frame = 1; frame <= polls; ++frame) {
        dialogs.clear();
        child<QLabel>(tab, "lbCtrlVideoFormat")->clear();
        tab.tiPollStatusRegTimer();
        if (lostFrames.count(frame)) {
            EXPECT_EQ(dialogs.texts(), QStringList{statusFailure}) << "frame " << frame;
            EXPECT_FALSE(child<QAction>(tab, "menuOptionsPollStatusReg")->isChecked()) << "frame " << frame;
            EXPECT_FALSE(child<QTimer>(tab, "tiPollStatusReg")->isActive()) << "frame " << frame;
            tab.menuOptionsPollStatusRegClick();
        } else {
            EXPECT_TRUE(dialogs.texts().isEmpty()) << "frame " << frame;
            EXPECT_TRUE(child<QTimer>(tab, "tiPollStatusReg")->isActive()) << "frame " << frame;
            EXPECT_FALSE(child<QLabel>(tab, "lbCtrlVideoFormat")->text().isEmpty()) << "frame " << frame;
        }
    }
    ASSERT_TRUE(kitTookAll(kit, connection));
    EXPECT_EQ(kit.frames().size(), static_cast<std::size_t>(polls)) << "one request per poll, none repeated";
    child<QTimer>(tab, "tiPollStatusReg")->stop();
}

}  // namespace

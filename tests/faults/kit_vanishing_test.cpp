// The kit goes away in the middle of a font upload: its side of the line closes, or the simulator
// process is killed. The upload stops at the glyph that got no reply, the Controls tab shows its
// one message, and every later command fails at once with its own message.
#include "kit/control/controls_tab.h"
#include "tests/faults/fault_fixtures.h"
#include "tests/support/generous_reply_deadline.h"
#include "kitsim/kit_simulator.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/form_child.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using ui::test::child;

namespace {

using kit::test::chipAccessText;

const QString characterFailure = chipAccessText("Error Writing to Character Memory.");
const QString displayFailure = chipAccessText("Error Writing to Display Memory.");
const QString statusFailure = chipAccessText("Error Reading from Status Register.");

class FaultsKitVanishes : public ::testing::Test {
protected:
    void SetUp() override
    {
        connection.setReplyDeadline(GenerousReplyDeadline);
        ASSERT_TRUE(dir.isValid());
        fontFile = dir.filePath("font.kcm");
        ASSERT_TRUE(kit::test::WriteFile(fontFile, kit::test::patternFontFile()));
        screenFile = dir.filePath("screen.kdm");
        ASSERT_TRUE(kit::test::WriteFile(screenFile,
                                         "KRT2910\r\nNTSC\r\nfont.kcm\r\n" + QByteArray("65\r\n0\r\n").repeated(390)));
    }

    // The tab's upload of the font file, then a status poll and a screen upload on the dead line.
    void uploadThenTryAgain(kit::ControlsTab& tab)
    {
        child<QLineEdit>(tab, "edCtrlFmFile")->setText(fontFile);
        child<QAction>(tab, "menuOptionsPollStatusReg")->setChecked(true);
        tab.btCtrlFmUploadClick();
        EXPECT_EQ(dialogs.texts(), QStringList{characterFailure});
        EXPECT_FALSE(child<QAction>(tab, "menuOptionsPollStatusReg")->isChecked());
        EXPECT_FALSE(child<QTimer>(tab, "tiPollStatusReg")->isActive());

        dialogs.clear();
        tab.tiPollStatusRegTimer();
        EXPECT_EQ(dialogs.texts(), QStringList{statusFailure});
        dialogs.clear();
        child<QLineEdit>(tab, "edCtrlCmFile")->setText(screenFile);
        tab.btCtrlCmUploadClick();
        EXPECT_EQ(dialogs.texts(), QStringList{displayFailure});
    }

    QTemporaryDir dir;
    QString fontFile;
    QString screenFile;
    ui::ScriptedDialogs dialogs;
    kit::PortConnection connection;
};

TEST_F(FaultsKitVanishes, LineClosesMidFontUpload)
{
    // Frames 1 and 2 read VM0 and switch the display off; glyph g is frame g + 3.
    const int lostGlyph = 9;
    kitsim::SimulatorOptions options;
    options.faults = {{lostGlyph + 3, kitsim::FaultKind::Hangup, 0}};
    kitsim::KitSimulator kit(options);
    ASSERT_TRUE(kit.start());
    ASSERT_TRUE(connection.OpenPort(kit.portPath()));
    kit::test::ProgressTrap progress(-1, {});
    kit::ControlsTab tab(connection, progress);

    uploadThenTryAgain(tab);
    EXPECT_FALSE(progress.visible) << "the progress is hidden after the failure";
    const auto frames = kit.frames();
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(lostGlyph + 3)) << "nothing was sent after the lost glyph";
    EXPECT_EQ(frames.back().payload.at(0), lostGlyph);
    EXPECT_EQ(kit.state().glyphs[lostGlyph][2], (lostGlyph * 7 + 2) & 0xFF);
    EXPECT_EQ(kit.state().glyphs[lostGlyph + 1][2], 0) << "later glyphs never reached the chip";
}

TEST_F(FaultsKitVanishes, SimulatorKilledMidFontUpload)
{
    QProcess simulator;
    simulator.start(KITSIM_PROGRAM, QStringList{});
    ASSERT_TRUE(simulator.waitForStarted(5000));
    ASSERT_TRUE(simulator.waitForReadyRead(5000));
    const QString port = QString::fromLocal8Bit(simulator.readLine()).trimmed();
    ASSERT_TRUE(connection.OpenPort(port)) << port.toStdString();

    // Killed while the upload runs, after glyph 20 went out and before its reply is read.
    kit::test::ProgressTrap progress(20, [&] {
        simulator.kill();
        simulator.waitForFinished(5000);
    });
    kit::ControlsTab tab(connection, progress);
    uploadThenTryAgain(tab);
    EXPECT_EQ(simulator.state(), QProcess::NotRunning);
    EXPECT_FALSE(progress.visible);
}

}  // namespace

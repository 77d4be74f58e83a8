// Start-up: the connection dialog over the disabled main window, with the kit simulator and
// silent pseudo-terminals as the ports, and sysfs and the device folder of the test's own.
#include "kit/builder/timed_dialog.h"
#include "kit/link/forms/connection_dialog.h"
#include "kit/control/controls_tab.h"
#include "kit/display/tab/character_picker.h"
#include "tests/support/kit_on_line.h"
#include "kitsim/kit_simulator.h"
#include "kit/link/port_connection.h"
#include "tests/shell/program_end.h"
#include "kit/link/forms/progress_form.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scoped_environment.h"
#include "kit/shell/main_window.h"
#include "tests/support/silent_line.h"
#include "tests/support/form_child.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using ui::test::child;

namespace kit {
namespace {

// The title before any connection. The checks below compare the whole title, so a suffix such as "
// - NOT CONNECTED" left over or left out fails them.
const QString caption = "Torva KRT2910 Evaluation Kit";
// A name in the test's device folder where no device is.
const QString missingPort = "ttyMISSING0";

// Each test gets fresh folders, a running simulator and a closed connection. It may plug adapters,
// then calls startWith(), works the dialog and presses ok(), and compares both windows and the
// connection with one of the two expected outcomes.
class ShellStartup : public testing::Test {
protected:
    // Points the port search at two empty temporary folders, so the machine's own ports cannot get
    // into the lists the tests compare exactly. A fatal failure here keeps the test body from
    // running.
    void SetUp() override
    {
        ASSERT_TRUE(kit.start());
        ASSERT_TRUE(sysfs.isValid() && devices.isValid());
        environment.set("KRT2910_SYSFS_ROOT", sysfs.path().toLocal8Bit());
        environment.set("KRT2910_DEVICE_FOLDER", devices.path().toLocal8Bit());
        connection.setReplyDeadline(GenerousReplyDeadline);
    }

    // Starts the program's two windows with these ports named in KRT2910_PORTS.
    void startWith(const QStringList& ports)
    {
        // The names go in as one colon-separated value: ports "a" and "b" become "a:b". This and
        // plugAdapter() must come before the dialog is made, because its constructor already fills
        // the list.
        environment.set("KRT2910_PORTS", ports.join(':').toLocal8Bit());
        // Call this once per test: a second call would destroy the first form while the dialog
        // made with it still exists.
        form = std::make_unique<TForm1>(connection, progress, cmbFontForm, frmTimedDialog);
        form->show();
        dialog = std::make_unique<TfmInitSerial>(connection, *form);
        dialog->show();
    }

    // A USB adapter as the kernel and udev show it: a tty with a driver, its device node (here a
    // link to the port) and its stable name in serial/by-id.
    void plugAdapter(const QString& tty, const QString& stableName, const QString& port)
    {
        QDir root(sysfs.path());
        ASSERT_TRUE(root.mkpath("class/tty/" + tty + "/device"));
        // The link needs a target that exists, and the sysfs folder itself serves as one.
        ASSERT_TRUE(QFile::link(sysfs.path(), root.filePath("class/tty/" + tty + "/device/driver")));
        QDir folder(devices.path());
        ASSERT_TRUE(QFile::link(port, folder.filePath(tty)));
        ASSERT_TRUE(folder.mkpath("serial/by-id"));
        // The target is relative to serial/by-id, so "../../ttyUSB7" leads back to the device
        // folder, and the link there leads on to the port. An ASSERT that fails in this helper
        // leaves only the helper, not the test.
        ASSERT_TRUE(QFile::link("../../" + tty, folder.filePath("serial/by-id/" + stableName)));
    }

    // Gives the entries in the order of the box, with "Autodetect" at index 0, so positions here
    // are those setCurrentIndex() takes.
    QStringList listed() const
    {
        QStringList items;
        for (int item = 0; item < child<QComboBox>(*dialog, "cbComPorts")->count(); ++item)
            items << child<QComboBox>(*dialog, "cbComPorts")->itemText(item);
        return items;
    }

    // The click is delivered directly, so the button's handler has run by the time this returns
    // and the tests can check at once without waiting.
    void ok() { QTest::mouseClick(child<QPushButton>(*dialog, "btOk"), Qt::LeftButton); }

    // Demands that no message was shown at all, so it does not suit a test that expects one. The
    // port is the bare name the connection reports, not the text of its list entry.
    void expectConnectedTo(const QString& port)
    {
        EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join("|").toStdString();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(form->isEnabled());
        EXPECT_EQ(form->windowTitle(), caption + " - " + port);
        EXPECT_EQ(connection.portName(), port);
        EXPECT_TRUE(child<QComboBox>(*form, "cbCtrlVideoStd")->isEnabled());
        // The form starts with this box disabled, so the value also shows that the refresh after
        // connecting took place.
        EXPECT_EQ(child<QComboBox>(*form, "cbCtrlVideoStd")->currentText(), "NTSC") << "read from the kit";
        EXPECT_TRUE(child<QAction>(*form, "menuOptionsPollStatusReg")->isEnabled());
        EXPECT_TRUE(child<QAction>(*form, "menuOptionsPollStatusReg")->isChecked());
        EXPECT_TRUE(child<QTimer>(*form, "tiPollStatusReg")->isActive());
    }

    // A failed attempt must leave everything as it was before ok(), with the port closed again.
    // Messages are not looked at here, so each test compares their text itself.
    void expectStillAsking()
    {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(form->isEnabled());
        EXPECT_FALSE(connection.isOpen());
        EXPECT_FALSE(child<QComboBox>(*form, "cbCtrlVideoStd")->isEnabled());
        EXPECT_FALSE(child<QAction>(*form, "menuOptionsPollStatusReg")->isChecked());
        EXPECT_EQ(form->windowTitle(), caption);
    }

    // Members are destroyed from the last to the first: the dialog goes before the form it refers
    // to, and both go before the connection, the helper forms and the simulator. Keep this order
    // when adding one.
    ScopedEnvironment environment;
    QTemporaryDir sysfs;
    QTemporaryDir devices;
    ui::ScriptedDialogs dialogs;
    kitsim::KitSimulator kit;
    SilentLine silent;
    kit::PortConnection connection;
    TProgressForm progress;
    TcmbFontForm cmbFontForm;
    TfrmTimedDialog frmTimedDialog;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TfmInitSerial> dialog;
};

TEST_F(ShellStartup, TheDialogListsTheNamedPortsAfterAutodetect)
{
    startWith({missingPort, silent.path(), kit.portPath()});
    // The named ports keep their given order, and the missing one is listed too: a name is not
    // dropped for having no device.
    EXPECT_EQ(listed(), QStringList({"Autodetect", missingPort, silent.path(), kit.portPath()}));
    EXPECT_EQ(child<QComboBox>(*dialog, "cbComPorts")->currentText(), "Autodetect");
    EXPECT_TRUE(child<QRadioButton>(*dialog, "rbConnect")->isChecked());
    EXPECT_EQ(dialog->windowTitle(), caption);
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(form->windowTitle(), caption);
    EXPECT_TRUE(dialogs.shown().empty()) << "96 DPI gives no warning";
}

TEST_F(ShellStartup, WithoutPortsOnlyStandaloneModeIsLeft)
{
    startWith({});
    EXPECT_EQ(listed(), QStringList({"Autodetect"}));
    // The message comes while the windows start, before anything is clicked.
    EXPECT_EQ(dialogs.texts(), QStringList({"No serial ports found."}));
    EXPECT_FALSE(child<QComboBox>(*dialog, "cbComPorts")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>(*dialog, "rbConnect")->isEnabled());
}

TEST_F(ShellStartup, AnAdapterIsListedUnderItsStableNameTooAndConnectsUnderIt)
{
    const QString stableName = "usb-Torva_KRT2910_EVKit_A1B2-if00-port0";
    plugAdapter("ttyUSB7", stableName, kit.portPath());
    startWith({silent.path()});
    const QString stablePath = devices.path() + "/serial/by-id/" + stableName;
    // One adapter gives two entries, its kernel name at index 1 and its stable path at index 2.
    // The ports from the environment follow, here at index 3.
    EXPECT_EQ(listed(), QStringList({"Autodetect", "ttyUSB7", stablePath + " -> ttyUSB7", silent.path()}));
    // The entry reads "<path> -> ttyUSB7", but the connection must carry only the part before the
    // arrow.
    child<QComboBox>(*dialog, "cbComPorts")->setCurrentIndex(2);
    ok();
    expectConnectedTo(stablePath);
}

TEST_F(ShellStartup, AutodetectSkipsPortsThatCannotOpenOrStaySilentAndConnectsToTheKit)
{
    // The kit comes last, so the search has to get past a port that fails to open and one that
    // opens but never answers, and to report neither.
    startWith({missingPort, silent.path(), kit.portPath()});
    ok();
    expectConnectedTo(kit.portPath());
}

TEST_F(ShellStartup, AutodetectWithoutAKitSaysSoAndTheDialogStays)
{
    startWith({missingPort, silent.path()});
    ok();
    // The whole search gives one message, not one for each port tried.
    EXPECT_EQ(dialogs.texts(),
              QStringList({"The Torva KRT2910EVKit could not be found.\n\nMake certain:\n"
                           "     1. The EVKit is connected to Serial Port\n"
                           "     2. The EVkit is powered (LED should be on)\n"
                           "     3. Another application is not using the serial port\n"
                           "     4. The EVKit is not running in Demo Mode.\n\n\n"
                           "NOTE: If you are using a USB to Serial Adapter, you may need to enter the serial "
                           "port (see /dev/serial/by-id and dmesg) manually by typing it in the combo box."}));
    expectStillAsking();
}

TEST_F(ShellStartup, AListedPortChosenByHandConnectsUnderItsOwnName)
{
    startWith({silent.path(), kit.portPath()});
    // Index 0 is Autodetect and 1 the silent port, so 2 is the kit.
    child<QComboBox>(*dialog, "cbComPorts")->setCurrentIndex(2);
    ok();
    expectConnectedTo(kit.portPath());
}

TEST_F(ShellStartup, ATypedPortIsUsedAsTyped)
{
    // The kit's port is not in the list, so only the typed text can lead to it. Some port has to
    // be named, as the box is disabled when there is none.
    startWith({silent.path()});
    child<QComboBox>(*dialog, "cbComPorts")->setEditText(kit.portPath());
    ok();
    expectConnectedTo(kit.portPath());
}

TEST_F(ShellStartup, ATypedPortThatDoesNotExistCannotBeOpened)
{
    // The kit is listed and would answer, so this also shows that a wrong typed name does not fall
    // back to a listed port.
    startWith({kit.portPath()});
    child<QComboBox>(*dialog, "cbComPorts")->setEditText(missingPort);
    ok();
    EXPECT_EQ(dialogs.texts(), QStringList({"Could not open port " + missingPort +
                                            ".\n\nNo such device: see /dev/serial/by-id and dmesg for the names of "
                                            "the ports present."}));
    expectStillAsking();
}

TEST_F(ShellStartup, ATypedPortWithoutAKitIsClosedAgain)
{
    startWith({kit.portPath()});
    child<QComboBox>(*dialog, "cbComPorts")->setEditText(silent.path());
    ok();
    // Unlike the message of Autodetect, this one names the port and has no note about adapters.
    // The port does open, so the closed connection checked below means it was closed again.
    EXPECT_EQ(dialogs.texts(), QStringList({"The Torva KRT2910EVKit could not be found on port " + silent.path() +
                                            ".\n\nMake certain:\n"
                                            "     1. The EVKit is connected to Serial Port\n"
                                            "     2. The EVkit is powered (LED should be on)\n"
                                            "     3. Another application is not using the serial port\n"
                                            "     4. The EVKit is not running in Demo Mode."}));
    expectStillAsking();
}

TEST_F(ShellStartup, StandaloneAfterAFailedAttemptLeavesTheKitAlone)
{
    startWith({kit.portPath()});
    child<QComboBox>(*dialog, "cbComPorts")->setEditText(missingPort);
    ok();
    // Drops the message of the failed attempt, so the check after the second ok() sees only what
    // standalone mode shows.
    dialogs.clear();
    // Clicks near the left edge, on the button's indicator: the default is the widget's centre,
    // which may lie beyond the label, where a radio button takes no click.
    QTest::mouseClick(child<QRadioButton>(*dialog, "rbStandalone"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(child<QRadioButton>(*dialog, "rbStandalone")->isChecked());
    EXPECT_FALSE(child<QComboBox>(*dialog, "cbComPorts")->isEnabled());
    ok();

    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->windowTitle(), caption + " - NOT CONNECTED");
    EXPECT_FALSE(connection.isOpen());
    EXPECT_FALSE(child<QPushButton>(*form, "btCtrlCmUpload")->isEnabled());
    EXPECT_FALSE(child<QAction>(*form, "menuOptionsPollStatusReg")->isEnabled());
    EXPECT_FALSE(child<QAction>(*form, "menuOptionsPollStatusReg")->isChecked());
    EXPECT_FALSE(child<QTimer>(*form, "tiPollStatusReg")->isActive());
    // A working kit was listed all along, yet neither the failed attempt nor standalone mode sent
    // it a frame.
    EXPECT_TRUE(kit.frames().empty());
}

TEST_F(ShellStartup, ConnectModeGivesTheComboBoxBack)
{
    startWith({kit.portPath()});
    QTest::mouseClick(child<QRadioButton>(*dialog, "rbStandalone"), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(child<QRadioButton>(*dialog, "rbConnect"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(child<QComboBox>(*dialog, "cbComPorts")->isEnabled());
}

TEST_F(ShellStartup, EscapeDoesNotDismissTheDialog)
{
    startWith({kit.portPath()});
    // A QDialog rejects itself on Escape by default, which here would leave the main window
    // disabled with nothing to enable it.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(ShellStartup, ClosingTheDialogEndsTheProgramWithoutEnablingTheMainWindow)
{
    startWith({kit.portPath()});
    // The close is handed over as a callback, so that it happens while endsTheProgram() is
    // watching.
    EXPECT_TRUE(endsTheProgram([this] { dialog->close(); }));
    EXPECT_FALSE(form->isEnabled());
    EXPECT_FALSE(connection.isOpen());
}

TEST_F(ShellStartup, ARefreshThatFailsAfterConnectingIsReportedAndPollingStartsAnyway)
{
    kitsim::KitSimulator flaky([] {
        kitsim::SimulatorOptions options;
        // The probe is answered, so the connection is made; the reply to frame 2, the first read
        // of the refresh, is the one that gets lost.
        options.faults.push_back({2, kitsim::FaultKind::Drop, 0});  // frame 1 is the probe
        return options;
    }());
    ASSERT_TRUE(flaky.start());
    startWith({flaky.portPath()});
    ok();
    // Fatal, because first() below needs an entry. With a message expected, expectConnectedTo()
    // cannot be used, and the connected state is checked piece by piece.
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith("Error Reading from Video 0 Register.\n\n"));
    EXPECT_EQ(form->windowTitle(), caption + " - " + flaky.portPath());
    EXPECT_TRUE(child<QTimer>(*form, "tiPollStatusReg")->isActive());
    EXPECT_TRUE(child<QAction>(*form, "menuOptionsPollStatusReg")->isChecked());
}

}  // namespace
}  // namespace kit

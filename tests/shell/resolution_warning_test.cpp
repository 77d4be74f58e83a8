// Started on a screen of 120 DPI (the test's environment says so), the connection dialog warns
// once and goes on, here to the ports of an empty sysfs and device folder.
#include "builder/timed_dialog.h"
#include "connection_dialog.h"
#include "display/tab/character_picker.h"
#include "port_connection.h"
#include "progress_form.h"
#include "qt_printers.h"
#include "scoped_environment.h"
#include "scripted_dialogs.h"
#include "shell/main_window.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(ShellStartupResolution, AScreenOtherThan96DpiIsWarnedAboutWithItsResolution)
{
    QTemporaryDir noPorts;
    ScopedEnvironment environment;
    environment.set("KRT2910_SYSFS_ROOT", noPorts.path().toLocal8Bit());
    environment.set("KRT2910_DEVICE_FOLDER", noPorts.path().toLocal8Bit());
    environment.set("KRT2910_PORTS", "");
    ui::ScriptedDialogs dialogs;
    krt::PortConnection connection;
    TProgressForm progress;
    TcmbFontForm cmbFontForm;
    TfrmTimedDialog frmTimedDialog;
    TForm1 form(connection, progress, cmbFontForm, frmTimedDialog);
    TfmInitSerial dialog(connection, form);
    ASSERT_EQ(dialogs.texts().size(), 2);
    EXPECT_EQ(dialogs.texts().first(), "KRT2910 EVKIT SOFTWARE\n\nWarning: the desktop's DPI setting is not 96.\n"
                                       "Please run display at 96 DPI instead of 120 DPI.");
    EXPECT_EQ(dialogs.shown().front().type, ui::MessageType::Error);
    EXPECT_EQ(dialogs.texts().last(), "No serial ports found.");
    EXPECT_EQ(dialog.cbComPorts->itemText(0), "Autodetect");
}

}  // namespace
}  // namespace kit

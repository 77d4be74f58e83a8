// Started on a screen of 120 DPI (the test's environment says so), the connection dialog has no
// warning about the resolution, as its forms scale to it, and goes on to the ports of an empty
// sysfs and device folder.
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

TEST(ShellStartupResolution, AScreenOtherThan96DpiIsNotWarnedAbout)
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
    ASSERT_EQ(form.logicalDpiX(), 120);
    EXPECT_EQ(dialogs.texts(), QStringList{"No serial ports found."});
    EXPECT_EQ(dialog.cbComPorts->itemText(0), "Autodetect");
}

}  // namespace
}  // namespace kit

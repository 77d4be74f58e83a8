// Started on a screen of 120 DPI (the test's environment says so), the connection dialog warns
// once and goes on.
#include "builder/timed_dialog.h"
#include "connection_dialog.h"
#include "display/tab/character_picker.h"
#include "port_connection.h"
#include "progress_form.h"
#include "qt_printers.h"
#include "scripted_dialogs.h"
#include "shell/main_window.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace kit {
namespace {

TEST(ShellStartupResolution, AScreenOtherThan96DpiIsWarnedAboutWithItsResolution)
{
    ui::ScriptedDialogs dialogs;
    krt::PortConnection connection;
    TProgressForm progress;
    TcmbFontForm cmbFontForm;
    TfrmTimedDialog frmTimedDialog;
    TForm1 form(connection, progress, cmbFontForm, frmTimedDialog);
    TfmInitSerial dialog(connection, form);
    ASSERT_FALSE(dialogs.texts().isEmpty());
    EXPECT_EQ(dialogs.texts().first(), "KRT2910 EVKIT SOFTWARE\n\nWarning: Windows is running in large fonts mode.\n"
                                       "Please run display at 96 DPI insteand of 120 DPI.");
    EXPECT_EQ(dialogs.shown().front().type, ui::MessageType::Error);
    EXPECT_EQ(dialog.cbComPorts->itemText(0), "Autodetect");
}

}  // namespace
}  // namespace kit

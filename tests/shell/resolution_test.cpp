// Started on a screen of 120 DPI (the test's environment says so), the connection dialog has no
// warning about the resolution, as its forms scale to it, and goes on to the ports of an empty
// sysfs and device folder.
#include "kit/builder/timed_dialog.h"
#include "kit/link/forms/connection_dialog.h"
#include "tests/shell/main_window_parts.h"
#include "kit/display/tab/character_picker.h"
#include "kit/link/port_connection.h"
#include "kit/link/forms/progress_form.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/scripted_dialogs.h"
#include "kit/shell/main_window.h"
#include "tests/support/form_child.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ui::test::child;

namespace kit {
namespace {

TEST(ShellStartupResolution, AScreenOtherThan96DpiIsNotWarnedAbout)
{
    QTemporaryDir noPorts;
    ScopedEnvironment environment;
    environment.set("KRT2910_SYSFS_ROOT", noPorts.path().toLocal8Bit());
    environment.set("KRT2910_DEVICE_FOLDER", noPorts.path().toLocal8Bit());
    environment.set("KRT2910_PORTS", "");
    test::MainWindowParts window;
    TfmInitSerial dialog(window.connection, window.form);
    ASSERT_EQ(window.form.logicalDpiX(), 120);
    EXPECT_EQ(window.dialogs.texts(), QStringList{"No serial ports found."});
    EXPECT_EQ(child<QComboBox>(dialog, "cbComPorts")->itemText(0), "Autodetect");
}

}  // namespace
}  // namespace kit

// wayland-session: starts KRT2910's windows as the program does, on the platform in force (the
// test gives it Qt's wayland platform and a compositor), with the kit simulator as the only
// port; presses OK in the connection dialog and prints what the main window then is:
//   platform NAME
//   caption  TEXT
//   shown    EXPOSED(0/1) ENABLED(0/1)
//   polled   STATUS_READS
//   message  TEXT            (any message box, none expected)
// Exits 1 when the main window did not come up connected within ten seconds.
#include "kit/builder/timed_dialog.h"
#include "kit/link/forms/connection_dialog.h"
#include "kit/display/tab/character_picker.h"
#include "ui/form_font.h"
#include "ui/form_scale.h"
#include "kitsim/kit_firmware.h"
#include "kitsim/kit_simulator.h"
#include "kit/link/port_connection.h"
#include "kit/link/forms/progress_form.h"
#include "tests/support/scripted_dialogs.h"
#include "kit/shell/main_window.h"
#include "tests/support/form_child.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>

using ui::test::child;

int main(int argc, char** argv)
{
    kitsim::KitSimulator simulator;
    QTemporaryDir noDevices;
    if (!simulator.start() || !noDevices.isValid()) {
        std::fprintf(stderr, "wayland-session: the kit simulator did not start\n");
        return 2;
    }
    qputenv("KRT2910_PORTS", simulator.portPath().toLocal8Bit());
    qputenv("KRT2910_SYSFS_ROOT", noDevices.path().toLocal8Bit());
    qputenv("KRT2910_DEVICE_FOLDER", noDevices.path().toLocal8Bit());

    ui::useFormScaling();
    QApplication application(argc, argv);
    QApplication::setFont(ui::formFont());
    ui::ScriptedDialogs dialogs;
    kit::PortConnection connection;
    kit::TcmbFontForm cmbFontForm;
    kit::TProgressForm progressForm;
    kit::TfrmTimedDialog frmTimedDialog;
    kit::TForm1 form(connection, progressForm, cmbFontForm, frmTimedDialog);
    form.show();
    kit::TfmInitSerial dialog(connection, form);
    dialog.show();
    QTest::mouseClick(child<QPushButton>(dialog, "btOk"), Qt::LeftButton);

    const QString caption = "Torva KRT2910 Evaluation Kit - " + simulator.portPath();
    auto statusReads = [&simulator] {
        const auto frames = simulator.frames();
        return std::count_if(frames.begin(), frames.end(), [](const kitsim::DecodedFrame& frame) {
            return frame.command == kitsim::CMD_READ_REGISTER && !frame.payload.empty() && frame.payload[0] == 0xA0;
        });
    };
    const bool connected = QTest::qWaitFor(
        [&] {
            return form.windowTitle() == caption && form.windowHandle() && form.windowHandle()->isExposed() &&
                   form.isEnabled() && statusReads() >= 2;
        },
        10000);

    std::printf("platform\t%s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("caption\t%s\n", qPrintable(form.windowTitle()));
    std::printf("shown\t%d\t%d\n", form.windowHandle() && form.windowHandle()->isExposed(), form.isEnabled());
    std::printf("polled\t%d\n", int(statusReads()));
    for (const QString& text : dialogs.texts())
        std::printf("message\t%s\n", qPrintable(text));
    return connected ? 0 : 1;
}

// KRT2910: the program entry. The main window comes up disabled under the connection dialog,
// which enables it once the user has chosen a kit or standalone mode.
#include "builder/timed_dialog.h"
#include "connection_dialog.h"
#include "display/kdm_file.h"
#include "display/tab/character_picker.h"
#include "font/default_files.h"
#include "font/kcm_file.h"
#include "form_font.h"
#include "form_scale.h"
#include "messages/error_box.h"
#include "port_connection.h"
#include "progress_form.h"
#include "qt_dialogs.h"
#include "screen_position.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/shell_texts.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

void printHelp()
{
    std::printf("usage: KRT2910 [--help | --version]\n"
                "The program of the Torva KRT2910 evaluation kit: connects to the kit on a serial\n"
                "port, shows and changes the chip's registers, and edits the chip's fonts (.kcm)\n"
                "and screens (.kdm).\n"
                "\n"
                "Serial ports: the machine's, then those in KRT2910_PORTS (colon-separated).\n"
                "Default files: %s and %s, from the working folder, or else from\n"
                "  %s\n"
                "Settings: %s (%s moves its folder)\n",
                kit::DefaultScreenFileName, kit::DefaultFontFileName,
                qPrintable(kit::InstalledDataFolder()), qPrintable(kit::SettingsFilePath()),
                kit::SettingsFolderVariable);
}

}  // namespace

int main(int argc, char** argv)
{
    // Answered without a display.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
                      std::strcmp(argv[1], "--version") == 0)) {
        QCoreApplication information(argc, argv);
        if (std::strcmp(argv[1], "--version") == 0)
            std::printf("KRT2910 %s\n", kit::ProgramVersion);
        else
            printHelp();
        return 0;
    }
    ui::useFormScaling();
    QApplication application(argc, argv);
    QApplication::setApplicationName(kit::ApplicationTitle);
    QApplication::setFont(ui::formFont());
    ui::QtDialogs dialogs;
    ui::setDialogs(&dialogs);

    krt::PortConnection connection;
    kit::TcmbFontForm cmbFontForm;
    kit::TProgressForm ProgressForm;
    kit::TfrmTimedDialog frmTimedDialog;
    kit::TForm1 Form1(connection, ProgressForm, cmbFontForm, frmTimedDialog);
    Form1.show();
    ui::centerOnScreen(Form1);
    kit::TfmInitSerial fmInitSerial(connection, Form1);
    fmInitSerial.show();
    ui::centerOnScreen(fmInitSerial);
    return application.exec();
}

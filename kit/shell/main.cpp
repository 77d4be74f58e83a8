// KRT2910: the program entry. The main window comes up disabled under the connection dialog,
// which enables it once the user has chosen a kit or standalone mode. A font or screen named on
// the command line is opened in its builder, shown.
#include "builder/timed_dialog.h"
#include "connection_dialog.h"
#include "display/kdm_file.h"
#include "display/tab/character_picker.h"
#include "files/file_names.h"
#include "files/whole_file.h"
#include "font/default_files.h"
#include "font/kcm_file.h"
#include "form_font.h"
#include "form_scale.h"
#include "messages/error_box.h"
#include "port_connection.h"
#include "progress_form.h"
#include "qt_dialogs.h"
#include "qt_messages.h"
#include "screen_position.h"
#include "shell/main_window.h"
#include "shell/program_arguments.h"
#include "shell/settings.h"
#include "shell/shell_texts.h"
#include "terminal_text.h"
#include "window_system_start.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// The name the desktop entry is installed under, so that the window matches its menu entry.
const char desktopFileName[] = "example.torva.krt2910";

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/krt2910-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

int main(int argc, char** argv)
{
    ui::InstallQtMessageHandler();
    // Answered without a display.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
                      std::strcmp(argv[1], "--version") == 0)) {
        QCoreApplication information(argc, argv);
        return kit::ProgramCommandLine().parse(QCoreApplication::arguments()).value_or(0);
    }
    kit::FailWritesPastTheFileSizeLimit();
    ui::useFormScaling();
    std::optional<QApplication> application;
    {
        ui::WindowSystemStart start("KRT2910");
        application.emplace(argc, argv);
    }
    const kit::ProgramArguments arguments = kit::ParseProgramArguments(kit::ArgumentNames(argc, argv).mid(1));
    if (!arguments.error.isEmpty()) {
        std::fprintf(stderr, "KRT2910: %s\nTry 'KRT2910 --help'.\n", ui::TerminalText(arguments.error).constData());
        return 2;
    }
    QApplication::setApplicationName(kit::ApplicationTitle);
    QGuiApplication::setDesktopFileName(desktopFileName);
    QApplication::setWindowIcon(programIcon());
    QApplication::setFont(ui::formFont());
    ui::QtDialogs dialogs;
    ui::setDialogs(&dialogs);

    krt::PortConnection connection;
    kit::TcmbFontForm cmbFontForm;
    kit::TProgressForm ProgressForm;
    kit::TfrmTimedDialog frmTimedDialog;
    kit::TForm1 Form1(connection, ProgressForm, cmbFontForm, frmTimedDialog);
    if (arguments.kind != kit::ProgramArguments::FileKind::None)
        Form1.OpenNamedFile(arguments.kind, arguments.file);
    Form1.show();
    ui::centerOnScreen(Form1);
    kit::TfmInitSerial fmInitSerial(connection, Form1);
    fmInitSerial.show();
    ui::centerOnScreen(fmInitSerial);
    return application->exec();
}

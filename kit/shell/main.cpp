// KRT2910: the program entry. The main window comes up disabled under the connection dialog,
// which enables it once the user has chosen a kit or standalone mode. A font or screen named on
// the command line is opened in its builder, shown.
#include "kit/builder/timed_dialog.h"
#include "kit/link/forms/connection_dialog.h"
#include "kit/display/kdm_file.h"
#include "kit/display/tab/character_picker.h"
#include "kit/files/file_names.h"
#include "kit/files/whole_file.h"
#include "kit/font/default_files.h"
#include "kit/font/kcm_file.h"
#include "ui/form_font.h"
#include "ui/form_scale.h"
#include "kit/messages/error_box.h"
#include "kit/link/port_connection.h"
#include "kit/link/forms/progress_form.h"
#include "ui/qt_dialogs.h"
#include "ui/text/qt_messages.h"
#include "ui/screen_position.h"
#include "kit/shell/main_window.h"
#include "kit/shell/program_icon.h"
#include "kit/shell/program_arguments.h"
#include "kit/shell/settings.h"
#include "kit/shell/shell_texts.h"
#include "ui/text/terminal_text.h"
#include "ui/text/translations.h"
#include "ui/window_system_start.h"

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
    QList<kit::IconFile> files;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        files.push_back({size, QString(":/icons/krt2910-%1.png").arg(size)});
    return kit::iconOfFiles(files);
}

}  // namespace

int main(int argc, char** argv)
{
    ui::installQtMessageHandler();
    // Answered without a display.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
                      std::strcmp(argv[1], "--version") == 0)) {
        QCoreApplication information(argc, argv);
        ui::loadTranslations("KRT2910");
        return kit::ProgramCommandLine().parse(QCoreApplication::arguments()).value_or(0);
    }
    kit::failWritesPastTheFileSizeLimit();
    ui::useFormScaling();
    std::optional<QApplication> application;
    {
        ui::WindowSystemStart start("KRT2910");
        application.emplace(argc, argv);
    }
    ui::loadTranslations("KRT2910");
    const kit::ProgramArguments arguments = kit::parseProgramArguments(kit::argumentNames(argc, argv).mid(1));
    if (!arguments.error.isEmpty()) {
        std::fprintf(
            stderr, "KRT2910: %s\n%s\n", ui::terminalText(arguments.error).constData(),
            qPrintable(QCoreApplication::translate("ui::ProgramCommandLine", "Try '%1 --help'.").arg("KRT2910")));
        return 2;
    }
    QApplication::setApplicationName(kit::ApplicationTitle);
    QGuiApplication::setDesktopFileName(desktopFileName);
    QApplication::setWindowIcon(programIcon());
    QApplication::setFont(ui::formFont());
    ui::QtDialogs dialogs;
    ui::setDialogs(&dialogs);

    kit::PortConnection connection;
    kit::TcmbFontForm cmbFontForm;
    kit::TProgressForm ProgressForm;
    kit::TfrmTimedDialog frmTimedDialog;
    kit::TForm1 Form1(connection, ProgressForm, cmbFontForm, frmTimedDialog);
    if (arguments.kind != kit::ProgramArguments::FileKind::None)
        Form1.openNamedFile(arguments.kind, arguments.file);
    Form1.show();
    ui::centerOnScreen(Form1);
    kit::TfmInitSerial fmInitSerial(connection, Form1);
    fmInitSerial.show();
    ui::centerOnScreen(fmInitSerial);
    return application->exec();
}

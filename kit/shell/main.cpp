// KRT2910: the program entry. The main window comes up disabled under the connection dialog,
// which enables it once the user has chosen a kit or standalone mode.
#include "builder/timed_dialog.h"
#include "connection_dialog.h"
#include "display/tab/character_picker.h"
#include "form_font.h"
#include "messages/error_box.h"
#include "port_connection.h"
#include "progress_form.h"
#include "qt_dialogs.h"
#include "screen_position.h"
#include "shell/main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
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

// translated-form FOLDER: loads KRT2910's translation as the program does, builds its main window
// in FOLDER (which holds the default files) and prints the texts of its menus and tabs, one a line.
#include "kit/builder/timed_dialog.h"
#include "kit/display/tab/character_picker.h"
#include "ui/page_control.h"
#include "kit/link/port_connection.h"
#include "kit/link/forms/progress_form.h"
#include "tests/support/scripted_dialogs.h"
#include "kit/shell/main_window.h"
#include "ui/text/translations.h"
#include "tests/support/form_child.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QTextStream>

#include <cstdio>

using ui::test::child;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ui::loadTranslations("KRT2910");
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "Usage: translated-form FOLDER_WITH_DEFAULT_FILES\n");
        return 2;
    }
    ui::ScriptedDialogs dialogs;
    kit::PortConnection connection;
    kit::TcmbFontForm picker;
    kit::TProgressForm progress;
    kit::TfrmTimedDialog timedDialog;
    kit::TForm1 form(connection, progress, picker, timedDialog);
    QTextStream out(stdout);
    for (const QAction* menu : form.menuBar()->actions())
        out << menu->text() << '\n';
    for (int page = 0; page < child<ui::PageControl>(form, "pgTabs")->count(); ++page)
        out << child<ui::PageControl>(form, "pgTabs")->tabText(page) << '\n';
    return 0;
}

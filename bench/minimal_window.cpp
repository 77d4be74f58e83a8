// The reference for the program's start: a main window with nothing in it, shown.
#include "ui/form_scale.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    ui::useFormScaling();
    QApplication application(argc, argv);
    QMainWindow window;
    window.show();
    return application.exec();
}

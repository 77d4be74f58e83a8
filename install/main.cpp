#include "build_info.h"
#include "install_program.h"
#include "startup.h"

#include <qt_dialogs.h>

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(install::applicationTitle);
    QApplication::setApplicationVersion(install::fileVersion);
    ui::QtDialogs dialogs;
    ui::setDialogs(&dialogs);
    const QString commandLine = install::commandLineText(QApplication::arguments().mid(1));
    const int exitCode = install::runInstaller(QApplication::applicationFilePath(), commandLine);
    ui::setDialogs(nullptr);
    return exitCode;
}

#include "build_info.h"
#include "display_check.h"
#include "install_program.h"
#include "os_facts.h"
#include "startup.h"

#include <qt_dialogs.h>

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << argv[i];
    if (const auto message = install::missingDisplayMessage(arguments, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"))) {
        std::fprintf(stderr, "%s\n", message->toLocal8Bit().constData());
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(install::applicationTitle);
    QApplication::setApplicationVersion(install::fileVersion);
    ui::QtDialogs dialogs;
    ui::setDialogs(&dialogs);
    const QString commandLine = install::commandLineText(QApplication::arguments().mid(1));
    const int exitCode =
        install::runInstaller(QApplication::applicationFilePath(), commandLine, install::readOsFacts());
    ui::setDialogs(nullptr);
    return exitCode;
}

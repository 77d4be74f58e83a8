#include "build_info.h"
#include "display_check.h"
#include "form_scale.h"
#include "install_program.h"
#include "os_facts.h"
#include "startup.h"

#include <qt_dialogs.h>

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

const char usage[] =
    "usage: Install [--verify | MANIFEST]\n"
    "Installs the Torva evaluation kit software from the installation folder that holds this\n"
    "program and UNINST.INI. With the path of an installed manifest it removes that\n"
    "installation again; with --verify it first checks the folder's files against their sizes\n"
    "and checksums.\n"
    "\n"
    "Exit status: 0 done, 1 the disk check failed, 2 the manifest could not be used.\n";

}  // namespace

int main(int argc, char** argv)
{
    // Answered without a display.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "--version") == 0)) {
        if (std::strcmp(argv[1], "--version") == 0)
            std::printf("Install %s\n", qPrintable(install::fileVersion));
        else
            std::printf("%s", usage);
        return 0;
    }
    QList<QByteArray> arguments;
    for (int i = 1; i < argc; ++i)
        arguments << argv[i];
    if (const auto message = install::missingDisplayMessage(arguments, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"))) {
        std::fprintf(stderr, "%s\n", message->toLocal8Bit().constData());
        return 2;
    }
    ui::useFormScaling();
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

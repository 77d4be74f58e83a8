#include "ctl_arguments.h"
#include "ctl_commands.h"
#include "files/file_names.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    QStringList arguments = kit::ArgumentNames(argc, argv);
    arguments.removeFirst();
    const auto request = ctl::ParseArguments(arguments);
    // Drawing from a font file needs the GUI's font engine, never a display.
    std::unique_ptr<QCoreApplication> app;
    if (request && request->command == ctl::Command::FontFromTtf) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    if (arguments == QStringList{"--help"} || arguments == QStringList{"-h"}) {
        std::printf("%s", ctl::UsageText().toLocal8Bit().constData());
        return 0;
    }
    if (!request) {
        std::fprintf(stderr, "%s", ctl::UsageText().toLocal8Bit().constData());
        return 2;
    }
    return ctl::Run(*request);
}

#include "ctl_arguments.h"
#include "ctl_commands.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (arguments == QStringList{"--help"} || arguments == QStringList{"-h"}) {
        std::printf("%s", ctl::UsageText().toLocal8Bit().constData());
        return 0;
    }
    const auto request = ctl::ParseArguments(arguments);
    if (!request) {
        std::fprintf(stderr, "%s", ctl::UsageText().toLocal8Bit().constData());
        return 2;
    }
    return ctl::Run(*request);
}

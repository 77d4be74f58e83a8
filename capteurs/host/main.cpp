#include "host_segment.h"
#include "qt_messages.h"
#include "sensor_host.h"
#include "sensor_roster.h"
#include "stop_signals.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <cerrno>
#include <cstring>

namespace {

const char usage[] =
    "Usage: capteurs-host [SECONDS | --help | --version]\n"
    "Creates the shared memory segment NUV, runs the five sensor threads and prints\n"
    "their readings once a second. Stops after SECONDS seconds, or on Ctrl+C when\n"
    "none are given.\n";

// The run time in seconds from the arguments after the program name: 0 (until Ctrl+C) when
// absent, -1 when invalid.
int runSeconds(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return 0;
    bool ok = false;
    const int seconds = arguments.size() == 1 ? arguments[0].toInt(&ok) : 0;
    return ok && seconds > 0 ? seconds : -1;
}

}

int main(int argc, char** argv)
{
    ui::InstallQtMessageHandler();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments == QStringList{QStringLiteral("--help")} || arguments == QStringList{QStringLiteral("-h")}) {
        out << usage;
        return 0;
    }
    if (arguments == QStringList{QStringLiteral("--version")}) {
        out << "capteurs-host " KRT2910_VERSION "\n";
        return 0;
    }
    // A dash and a letter make an option; "-3" is a run time, and a wrong one.
    if (!arguments.isEmpty() && arguments.front().size() > 1 && arguments.front().startsWith(QLatin1Char('-')) &&
        !arguments.front().at(1).isDigit()) {
        err << "capteurs-host: " << arguments.front() << ": unknown option\nTry 'capteurs-host --help'.\n";
        return 2;
    }
    const int seconds = runSeconds(arguments);
    if (seconds < 0) {
        err << "capteurs-host: the run time must be one whole number of seconds, 1 or more\n" << usage;
        return 2;
    }

    HostSegment segment;
    if (!segment.create(int(sensorRoster.size()))) {
        err << "capteurs-host: " << segment.errorText() << Qt::endl;
        return 1;
    }
    StopSignals stopSignals;
    if (!stopSignals.install()) {
        err << "capteurs-host: cannot catch Ctrl+C: " << std::strerror(errno) << Qt::endl;
        return 1;
    }

    SensorHost host(segment, out);
    QTimer ticker;
    int elapsed = 0;
    QObject::connect(&ticker, &QTimer::timeout, &app, [&] {
        host.printRecords(++elapsed);
        if (elapsed == seconds)
            app.quit();
    });
    QObject::connect(&stopSignals, &StopSignals::received, &app, &QCoreApplication::quit);

    host.start();
    ticker.start(1000);
    app.exec();
    host.stop();
    out << "stopped" << Qt::endl;
    return 0;
}

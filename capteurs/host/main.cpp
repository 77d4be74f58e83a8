/*
 * Checks the command line, creates the shared segment, then runs the sensors under a Qt event loop
 * with a one-second timer that prints their readings. The loop ends when the run time is reached
 * or a stop signal arrives, and both ways lead through the same shutdown. Bad arguments end the
 * program before the segment is touched.
 */
#include "capteurs/host/host_segment.h"
#include "ui/text/program_command_line.h"
#include "ui/text/qt_messages.h"
#include "capteurs/host/sensor_host.h"
#include "capteurs/host/sensor_roster.h"
#include "capteurs/host/stop_signals.h"
#include "ui/text/translations.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QTimer>

#include <cerrno>
#include <cstring>

namespace {

// The run time in seconds from the positional arguments: 0 (until Ctrl+C) when absent, -1 when
// invalid.
int runSeconds(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return 0;
    bool ok = false;
    // Two or more arguments leave ok false and so give -1, as do "abc" and "0".
    const int seconds = arguments.size() == 1 ? arguments[0].toInt(&ok) : 0;
    return ok && seconds > 0 ? seconds : -1;
}

// A dash and digits: a run time below 1, which the parser would take for options.
bool negativeNumber(const QString& argument)
{
    // "-5" passes both tests; "-x" is no number and is left to the parser as an option.
    bool number = false;
    argument.toInt(&number);
    return number && argument.startsWith(QLatin1Char('-'));
}
}  // namespace

int main(int argc, char** argv)
{
    ui::installQtMessageHandler();
    QCoreApplication app(argc, argv);
    ui::loadTranslations("capteurs-host");
    QTextStream out(stdout);
    QTextStream err(stderr);

    const QString runTimeError =
        QCoreApplication::translate("capteurs::Host", "the run time must be one whole number of seconds, 1 or more");
    ui::ProgramCommandLine line(
        QStringLiteral("capteurs-host"), QStringLiteral(KRT2910_VERSION),
        QCoreApplication::translate("capteurs::Host",
                                    "Creates the shared memory segment NUV, runs the five sensor threads and prints\n"
                                    "their readings once a second. Stops after SECONDS seconds, or on Ctrl+C when\n"
                                    "none are given."));
    line.parser.addPositionalArgument(QStringLiteral("SECONDS"),
                                      QCoreApplication::translate("capteurs::Host", "How long to run."),
                                      QStringLiteral("[SECONDS]"));
    const QStringList arguments = QCoreApplication::arguments();
    // Index 0 is the program's name, so only a size above 1 means that an argument was given. This
    // must come before the parse, which would report "-5" as an unknown option.
    if (arguments.size() > 1 && negativeNumber(arguments.back()))
        return line.fail(runTimeError);
    if (const auto ended = line.parse(arguments))
        return *ended;
    const int seconds = runSeconds(line.parser.positionalArguments());
    if (seconds < 0)
        return line.fail(runTimeError);

    HostSegment segment;
    // Declared before the host that uses it, the segment is also destroyed after it.
    if (!segment.create(int(sensorRoster.size()))) {
        err << "capteurs-host: " << segment.errorText() << Qt::endl;
        return 1;
    }
    StopSignals stopSignals;
    if (!stopSignals.install()) {
        err << "capteurs-host: "
            << QCoreApplication::translate("capteurs::Host", "cannot catch Ctrl+C: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(errno)))
            << Qt::endl;
        return 1;
    }

    SensorHost host(segment, out);
    QTimer ticker;
    int elapsed = 0;
    // elapsed is raised before it is compared, so with 3 seconds the third tick prints and then
    // quits. With 0 the two are never equal, and only a signal ends the run.
    QObject::connect(&ticker, &QTimer::timeout, &app, [&] {
        host.printRecords(++elapsed);
        if (elapsed == seconds)
            app.quit();
    });
    QObject::connect(&stopSignals, &StopSignals::received, &app, &QCoreApplication::quit);

    host.start();
    ticker.start(1000);
    app.exec();
    // Reached only after the event loop has ended, so no tick can print records while the host is
    // stopping.
    host.stop();
    out << QCoreApplication::translate("capteurs::Host", "stopped") << Qt::endl;
    return 0;
}

/*
 * Collects the signals and debug messages that sensor threads send, each list behind a mutex, and
 * hands tests a copy.
 */
#include "tests/capteurs/sensor_probes.h"

#include "sensor_thread.h"

namespace {

QMutex debugMutex;
QStringList debugLines;

}  // namespace

void SignalLog::listenTo(SensorThread& sensor)
{
    // Without a receiver object the lambda runs in the emitting thread, which is why the entries
    // need the mutex.
    QObject::connect(&sensor, &SensorThread::sigAnalyse, [this](bool connected, const QString& text) {
        QMutexLocker locker(&mutex);
        entries.emplace_back(connected, text);
    });
}

std::vector<Analysis> SignalLog::received()
{
    QMutexLocker locker(&mutex);
    return entries;
}

DebugLog::DebugLog()
{
    QMutexLocker locker(&debugMutex);
    // The lines are shared by the whole process, so a new DebugLog starts by emptying them.
    debugLines.clear();
    previous = qInstallMessageHandler(&DebugLog::handle);
}

DebugLog::~DebugLog()
{
    qInstallMessageHandler(previous);
}

QStringList DebugLog::lines()
{
    QMutexLocker locker(&debugMutex);
    return debugLines;
}

void DebugLog::handle(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg)
        return;
    QMutexLocker locker(&debugMutex);
    debugLines.append(text);
}

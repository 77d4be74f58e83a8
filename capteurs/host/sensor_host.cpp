/*
 * Creates one thread per roster entry, passes what the threads report to a text stream and ends
 * them together. The roster index serves as the sensor number throughout: it selects the record,
 * the factory and the printed name. start() comes first and stop() ends the run.
 */
#include "capteurs/host/sensor_host.h"

#include "capteurs/host/host_segment.h"
#include "capteurs/host/sensor_roster.h"
#include "sensor_thread.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

SensorHost::SensorHost(HostSegment& segment, QTextStream& out, QObject* parent)
    : QObject(parent), segment(segment), out(out)
{
}

void SensorHost::start()
{
    for (int no = 0; no < int(sensorRoster.size()); ++no) {
        // The record gets its text before the thread exists, so a running sensor already has its
        // identification in place.
        segment.writeIdentificationText(no, sensorRoster[no].identification);
        SensorThread* sensor = sensorRoster[no].make(this, no);
        // Connected before start(), so that a report sent as soon as the thread runs is not
        // missed.
        connect(sensor, &SensorThread::sigAnalyse, this,
                [this, no](bool connected, const QString& text) { printSignal(no, connected, text); });
        sensors.append(sensor);
        sensor->start();
    }
}

void SensorHost::printRecords(int second)
{
    const QList<QByteArray> texts = segment.measurementTexts();
    QStringList fields;
    for (int no = 0; no < texts.size(); ++no) {
        const QString text = texts[no].isEmpty() ? QStringLiteral("-") : QString::fromLatin1(texts[no]);
        fields.append(QStringLiteral("%1 %2").arg(QLatin1String(sensorRoster[no].name), text));
    }
    out << second << " s  " << fields.join(QStringLiteral(" | ")) << Qt::endl;
}

void SensorHost::stop()
{
    // All threads are asked before the first wait, so their last sleeps overlap instead of adding
    // up.
    for (SensorThread* sensor : sensors)
        sensor->stop();
    for (SensorThread* sensor : sensors)
        sensor->wait();
    // wait() keeps this thread out of its event loop, so reports queued meanwhile are delivered
    // here.
    QCoreApplication::sendPostedEvents(this);
}

void SensorHost::printSignal(int no, bool connected, const QString& text)
{
    out << "sigAnalyse from sensor " << no << " (" << sensorRoster[no].name << "): " << (connected ? "true" : "false")
        << ", " << text << Qt::endl;
}

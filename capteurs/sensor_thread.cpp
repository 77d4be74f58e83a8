/*
 * Runs one sensor: the constructor attaches the segment, and run() then reports once through
 * connection() and writes a reading about every second until stop() sets the flag. record()
 * decides whether the sensor may write at all. It gives null when the segment is not attached or
 * too small, and this is checked before the lock is taken or a text is written.
 */
#include "sensor_thread.h"

#include "measurement_area.h"

#include <QDebug>
#include <QSharedMemory>

SensorThread::SensorThread(QObject* parent, int no)
    : QThread(parent), segmentData(nullptr),
      segment(new QSharedMemory(QString::fromLatin1(MeasurementArea::segmentKey), this)), no(no), connected(false),
      stopRequested(false)
{
    segment->attach(QSharedMemory::ReadWrite);
    segmentData = static_cast<char*>(segment->data());
    // Only logged here; the host learns the reason from sigAnalyse after the thread has started.
    if (!record())
        qDebug().noquote() << recordProblem();
}

void SensorThread::stop()
{
    stopRequested = true;
    qDebug().noquote() << "KILL" << label() << no;
}

void SensorThread::run()
{
    qDebug().noquote() << label() << no;
    connection();
    // connection() has already reported the reason, so the thread just ends.
    if (!record())
        return;
    while (!stopRequested) {
        ReadingText text = "###";
        if (connected)
            formatReading(text);
        writeMeasurement(text);
        // The flag is looked at only between sleeps, so ending can take about a second after
        // stop().
        QThread::sleep(1);
    }
}

void SensorThread::connection()
{
    if (!record()) {
        emit sigAnalyse(false, recordProblem());
        return;
    }
    connected = true;
    segment->lock();
    const QString text = MeasurementArea::identificationText(record());
    segment->unlock();
    emit sigAnalyse(connected, text);
}

void SensorThread::writeMeasurement(const char* text)
{
    segment->lock();
    MeasurementArea::writeMeasurementText(record(), text);
    segment->unlock();
}

char* SensorThread::record() const
{
    if (!segmentData || !MeasurementArea::holdsRecord(segment->size(), no))
        return nullptr;
    return MeasurementArea::record(segmentData, no);
}

QString SensorThread::recordProblem() const
{
    // The last message is for a segment that is attached but too small: sensor 4, for example,
    // needs 5 x 608 = 3040 bytes.
    if (!segmentData && segment->error() == QSharedMemory::NotFound)
        return QStringLiteral("the measurement area %1 does not exist: create it before starting sensors")
            .arg(segment->key());
    if (!segmentData)
        return QStringLiteral("the measurement area %1 cannot be attached: %2")
            .arg(segment->key(), segment->errorString());
    return QStringLiteral("%1: no record for sensor %2 in a segment of %3 bytes")
        .arg(segment->key())
        .arg(no)
        .arg(segment->size());
}

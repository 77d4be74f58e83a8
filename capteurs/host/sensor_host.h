#pragma once

#include <QList>
#include <QObject>
#include <QString>

class HostSegment;
class QTextStream;
class SensorThread;

// Runs the sensors of the roster on the host's segment and prints what they report.
class SensorHost : public QObject {
    Q_OBJECT

public:
    SensorHost(HostSegment& segment, QTextStream& out, QObject* parent = nullptr);

    // Writes each sensor's identification text into its record and starts its thread.
    void start();
    // Prints the measurement texts of all records, read under the segment lock.
    void printRecords(int second);
    // Asks every thread to end, waits until all have ended and prints the signals still queued.
    void stop();

private:
    void printSignal(int no, bool connected, const QString& text);

    HostSegment& segment;
    QTextStream& out;
    QList<SensorThread*> sensors;
};

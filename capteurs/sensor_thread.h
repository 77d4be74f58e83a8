#pragma once

#include <QString>
#include <QThread>

#include <atomic>

class QSharedMemory;

// What the five sensor classes share: attaching the segment "NUV", reporting to the host once
// through sigAnalyse, writing one reading per second into the sensor's own record, and stopping.
// A sensor whose segment could not be attached, or holds no whole record for its number, writes
// nothing: its thread reports sigAnalyse(false, reason) and ends.
class SensorThread : public QThread {
    Q_OBJECT

public:
    // Asks the thread to end after its current sleep; returns at once.
    void stop();

signals:
    void sigAnalyse(bool connected, QString text);

protected:
    using ReadingText = char[30];

    SensorThread(QObject* parent, int no);

private:
    void run() override;
    void connection();
    void writeMeasurement(const char* text);
    char* record() const;
    QString recordProblem() const;

    // The start label of the debug lines, for example "ALTI".
    virtual const char* label() const = 0;
    // Draws one reading and formats it with the class's format.
    virtual void formatReading(ReadingText& text) = 0;

    char* segmentData;
    QSharedMemory* segment;
    qint32 no;
    bool connected;
    std::atomic_bool stopRequested;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QSharedMemory>
#include <QString>

// The host's side of the segment "NUV": it creates the segment, writes the identification
// texts and reads the measurement texts, each under the segment lock.
class HostSegment {
public:
    HostSegment();

    // Creates the segment with sensorCount zeroed records. A segment left behind by a host that
    // ended abnormally is removed first; one in use by another process is not touched.
    // False, with errorText(), when the segment cannot be had.
    bool create(int sensorCount);
    QString errorText() const;

    void writeIdentificationText(int no, const QByteArray& text);
    QList<QByteArray> measurementTexts();

private:
    QSharedMemory segment;
    int sensorCount = 0;
    QString error;
};

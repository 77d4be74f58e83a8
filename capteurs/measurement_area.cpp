/*
 * Turns sensor numbers into addresses inside the segment and copies texts into and out of the
 * fixed fields of a record. Nothing here takes the segment lock, so callers hold it around reads
 * and writes.
 */
#include "measurement_area.h"

#include <cstring>

namespace MeasurementArea {

namespace {

// Copies text and a terminator into a field of fieldSize bytes and touches nothing behind them.
void writeField(char* field, qint64 fieldSize, const char* text, qint64 length)
{
    // One byte is kept for the terminator: the 254-byte measurement field takes at most 253 bytes
    // of text.
    const qint64 copied = qMin(length, fieldSize - 1);
    std::memcpy(field, text, size_t(copied));
    field[copied] = '\0';
}

}  // namespace

qint64 segmentSize(int sensorCount)
{
    return recordSize * sensorCount;
}

bool holdsRecord(qint64 segmentSize, int no)
{
    // Widened before the addition, so the largest int cannot overflow. A segment of 1216 bytes
    // holds records 0 and 1 but not 2.
    return no >= 0 && recordSize * (qint64(no) + 1) <= segmentSize;
}

char* record(void* segmentData, int no)
{
    return static_cast<char*>(segmentData) + recordSize * no;
}

const char* record(const void* segmentData, int no)
{
    return static_cast<const char*>(segmentData) + recordSize * no;
}

QString identificationText(const char* record)
{
    const char* field = record + identificationOffset;
    // The length is bounded by the field, so a missing terminator cannot lead the read into the
    // measurement text behind it.
    return QString::fromUtf8(field, int(qstrnlen(field, identificationSize)));
}

void writeIdentificationText(char* record, const QByteArray& text)
{
    writeField(record + identificationOffset, identificationSize, text.constData(), text.size());
}

QByteArray measurementText(const char* record)
{
    const char* field = record + measurementOffset;
    return QByteArray(field, int(qstrnlen(field, measurementSize)));
}

void writeMeasurementText(char* record, const char* text)
{
    writeField(record + measurementOffset, measurementSize, text, qint64(std::strlen(text)));
}

}  // namespace MeasurementArea

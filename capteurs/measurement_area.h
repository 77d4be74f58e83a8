#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The shared measurement area: the segment "NUV" holds one record of 608 bytes per sensor.
// A record holds the host's identification text at offset 4 and the sensor's measurement
// text at offset 354, both NUL-terminated.
namespace MeasurementArea {

inline constexpr char segmentKey[] = "NUV";
inline constexpr qint64 recordSize = 608;
inline constexpr qint64 identificationOffset = 4;
inline constexpr qint64 identificationSize = 350;
inline constexpr qint64 measurementOffset = 354;
inline constexpr qint64 measurementSize = 254;

// Size of a segment with records for the sensors 0 to sensorCount - 1.
qint64 segmentSize(int sensorCount);

// True when a segment of segmentSize bytes holds the whole record of sensor no.
bool holdsRecord(qint64 segmentSize, int no);

// Start of the record of sensor no; the segment must hold it.
char* record(void* segmentData, int no);
const char* record(const void* segmentData, int no);

// The identification text, read up to its terminator and never past its field, from UTF-8.
QString identificationText(const char* record);

// Writes the identification text with its terminator, cut to the field when longer.
void writeIdentificationText(char* record, const QByteArray& text);

// The measurement text, read up to its terminator and never past its field.
QByteArray measurementText(const char* record);

// Writes the measurement text with its terminator, cut to the field when longer; the bytes
// behind the terminator keep what they held.
void writeMeasurementText(char* record, const char* text);

}  // namespace MeasurementArea

#pragma once

#include <QByteArray>

#include <array>
#include <ostream>

class QObject;
class SensorThread;

// One of the five sensor classes, with what its measurement texts look like.
struct SensorKind {
    const char* label;
    SensorThread* (*make)(QObject* parent, int no);
    const char* reading;  // a regular expression for the whole text
    int length;
};

extern const std::array<SensorKind, 5> sensorKinds;

std::ostream& operator<<(std::ostream& out, const SensorKind& kind);

// True when text is a whole reading of the kind.
bool isReading(const SensorKind& kind, const QByteArray& text);

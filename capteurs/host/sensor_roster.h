#pragma once

#include <array>

class QObject;
class SensorThread;

// One sensor of the example host: its short name, the identification text the host writes into
// its record, and how it is made. The sensor number is the entry's index.
struct SensorEntry {
    const char* name;
    const char* identification;
    SensorThread* (*make)(QObject* parent, int no);
};

extern const std::array<SensorEntry, 5> sensorRoster;

#pragma once

#include "sensor_thread.h"

// The GPS sensor: a latitude from 6.00 to 6.80 and a longitude from 45.00 to 45.80.
class C_Capteur_Gps : public SensorThread {
    Q_OBJECT

public:
    C_Capteur_Gps(QObject* parent, int no);

private:
    const char* label() const override;
    void formatReading(ReadingText& text) override;
    float lireMesureLati();
    float lireMesureLong();
};

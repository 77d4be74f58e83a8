#pragma once

#include "sensor_thread.h"

// The distance sensor: readings from 5.00 to 5.80.
class C_Capteur_Dist : public SensorThread {
    Q_OBJECT

public:
    C_Capteur_Dist(QObject* parent, int no);

private:
    const char* label() const override;
    void formatReading(ReadingText& text) override;
    float lireMesure();
};

#pragma once

#include "sensor_thread.h"

// The temperature sensor: readings from 27.00 to 27.80.
class C_Capteur_Temp : public SensorThread {
    Q_OBJECT

public:
    C_Capteur_Temp(QObject* parent, int no);

private:
    const char* label() const override;
    void formatReading(ReadingText& text) override;
    float lireMesure();
};

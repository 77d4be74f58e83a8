#pragma once

#include "sensor_thread.h"

// The humidity sensor: readings from 30.00 to 30.80.
class C_Capteur_Humi : public SensorThread {
    Q_OBJECT

public:
    C_Capteur_Humi(QObject* parent, int no);

private:
    const char* label() const override;
    void formatReading(ReadingText& text) override;
    float lireMesure();
};

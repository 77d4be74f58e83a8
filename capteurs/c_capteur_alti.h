#pragma once

#include "sensor_thread.h"

// The altitude sensor: readings from 50.00 to 50.80.
class C_Capteur_Alti : public SensorThread {
    Q_OBJECT

public:
    C_Capteur_Alti(QObject* parent, int no);

private:
    const char* label() const override;
    void formatReading(ReadingText& text) override;
    float lireMesure();
};

/*
 * Gives SensorThread the label HUMI and simulated readings from a base of 30, as text.
 */
#include "c_capteur_humi.h"

#include "simulated_reading.h"

#include <cstdio>

C_Capteur_Humi::C_Capteur_Humi(QObject* parent, int no) : SensorThread(parent, no)
{
}

const char* C_Capteur_Humi::label() const
{
    return "HUMI";
}

void C_Capteur_Humi::formatReading(ReadingText& text)
{
    // A reading of 30.4 becomes "30.40".
    std::snprintf(text, sizeof text, "%.2f", double(lireMesure()));
}

float C_Capteur_Humi::lireMesure()
{
    return simulatedReading(30.0);
}

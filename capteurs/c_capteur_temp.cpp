/*
 * Gives SensorThread the label TEMP and simulated readings from a base of 27, as text.
 */
#include "c_capteur_temp.h"

#include "simulated_reading.h"

#include <cstdio>

C_Capteur_Temp::C_Capteur_Temp(QObject* parent, int no) : SensorThread(parent, no)
{
}

const char* C_Capteur_Temp::label() const
{
    return "TEMP";
}

void C_Capteur_Temp::formatReading(ReadingText& text)
{
    // A reading of 27.4 becomes "27.40".
    std::snprintf(text, sizeof text, "%.2f", double(lireMesure()));
}

float C_Capteur_Temp::lireMesure()
{
    return simulatedReading(27.0);
}

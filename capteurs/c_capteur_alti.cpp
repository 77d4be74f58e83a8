/*
 * Gives SensorThread the label ALTI and simulated readings from a base of 50, as text.
 */
#include "c_capteur_alti.h"

#include "simulated_reading.h"

#include <cstdio>

C_Capteur_Alti::C_Capteur_Alti(QObject* parent, int no) : SensorThread(parent, no)
{
}

const char* C_Capteur_Alti::label() const
{
    return "ALTI";
}

void C_Capteur_Alti::formatReading(ReadingText& text)
{
    // A reading of 50.4 becomes "50.40".
    std::snprintf(text, sizeof text, "%.2f", double(lireMesure()));
}

float C_Capteur_Alti::lireMesure()
{
    return simulatedReading(50.0);
}

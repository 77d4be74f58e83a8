/*
 * Gives SensorThread the label DIST and simulated readings from a base of 5, as text.
 */
#include "c_capteur_dist.h"

#include "simulated_reading.h"

#include <cstdio>

C_Capteur_Dist::C_Capteur_Dist(QObject* parent, int no) : SensorThread(parent, no)
{
}

const char* C_Capteur_Dist::label() const
{
    return "DIST";
}

void C_Capteur_Dist::formatReading(ReadingText& text)
{
    // A reading of 5.4 becomes "5.40".
    std::snprintf(text, sizeof text, "%.2f", double(lireMesure()));
}

float C_Capteur_Dist::lireMesure()
{
    return simulatedReading(5.0);
}

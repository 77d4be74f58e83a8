/*
 * Gives SensorThread the label GPS and a text of two simulated readings, latitude first.
 */
#include "c_capteur_gps.h"

#include "simulated_reading.h"

#include <cstdio>

C_Capteur_Gps::C_Capteur_Gps(QObject* parent, int no) : SensorThread(parent, no)
{
}

const char* C_Capteur_Gps::label() const
{
    return "GPS";
}

void C_Capteur_Gps::formatReading(ReadingText& text)
{
    // Separate statements fix the order of the two readings; as function arguments their order
    // would be unspecified.
    const float latitude = lireMesureLati();
    const float longitude = lireMesureLong();
    std::snprintf(text, sizeof text, "%.2f & %.2f", double(latitude), double(longitude));
}

float C_Capteur_Gps::lireMesureLati()
{
    return simulatedReading(6.0);
}

float C_Capteur_Gps::lireMesureLong()
{
    return simulatedReading(45.0);
}

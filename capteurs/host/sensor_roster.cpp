/*
 * Ties each sensor number to its texts and a factory function, so that the host can create sensors
 * without including their classes.
 */
#include "capteurs/host/sensor_roster.h"

#include "c_capteur_alti.h"
#include "c_capteur_dist.h"
#include "c_capteur_gps.h"
#include "c_capteur_humi.h"
#include "c_capteur_temp.h"

namespace {

template <typename Sensor>
SensorThread* make(QObject* parent, int no)
{
    return new Sensor(parent, no);
}

}  // namespace

// The order fixes the sensor numbers, GPS being 0 and DIST 4, and with them the records.
const std::array<SensorEntry, 5> sensorRoster = {{
    {"GPS", "GPS receiver", make<C_Capteur_Gps>},
    {"ALTI", "Altimeter", make<C_Capteur_Alti>},
    {"TEMP", "Temperature probe", make<C_Capteur_Temp>},
    {"HUMI", "Humidity probe", make<C_Capteur_Humi>},
    {"DIST", "Range finder", make<C_Capteur_Dist>},
}};

/*
 * Pairs each of the five sensor classes with a factory, a label and the expected form of its text,
 * so that one parameterised test can run over them all.
 */
#include "tests/capteurs/sensor_kinds.h"

#include "c_capteur_alti.h"
#include "c_capteur_dist.h"
#include "c_capteur_gps.h"
#include "c_capteur_humi.h"
#include "c_capteur_temp.h"

#include <QRegularExpression>

namespace {

template <typename Sensor>
SensorThread* make(QObject* parent, int no)
{
    return new Sensor(parent, no);
}

}  // namespace

const std::array<SensorKind, 5> sensorKinds = {{
    {"GPS", make<C_Capteur_Gps>, R"(6\.[0-8]0 & 45\.[0-8]0)", 12},
    {"ALTI", make<C_Capteur_Alti>, R"(50\.[0-8]0)", 5},
    {"TEMP", make<C_Capteur_Temp>, R"(27\.[0-8]0)", 5},
    {"HUMI", make<C_Capteur_Humi>, R"(30\.[0-8]0)", 5},
    {"DIST", make<C_Capteur_Dist>, R"(5\.[0-8]0)", 4},
}};

std::ostream& operator<<(std::ostream& out, const SensorKind& kind)
{
    return out << kind.label;
}

bool isReading(const SensorKind& kind, const QByteArray& text)
{
    // Anchoring makes the pattern cover the whole text: 50.30 fits ALTI, while 50.301 does not.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(QString::fromLatin1(kind.reading)));
    return pattern.match(QString::fromLatin1(text)).hasMatch();
}

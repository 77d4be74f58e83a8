/*
 * Probes ports for a kit through one shared connection, so a successful probe is also the connect.
 */
#include "kit/link/kit_detection.h"

#include "kit/link/register_map.h"
#include "kit/link/register_transactions.h"

namespace kit {

Detection detectKit(PortConnection& connection, const QString& portName)
{
    if (!connection.OpenPort(portName))
        return Detection::CannotOpen;
    std::uint8_t status = 0;
    if (ReadRegister(connection, STAT, status))
        return Detection::Found;
    // Released here so that autodetect can go on to open the next port on the same connection.
    connection.ClosePort();
    return Detection::NoKit;
}

std::optional<QString> autodetect(PortConnection& connection, const QStringList& portNames)
{
    for (const QString& name : portNames) {
        if (detectKit(connection, name) == Detection::Found)
            return name;
    }
    return std::nullopt;
}

}  // namespace kit

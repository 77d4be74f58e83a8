/*
 * Probes ports by opening them and reading STAT. A failed probe leaves the port closed, so
 * Autodetect can reuse the same connection for the next name.
 */
#include "kit_detection.h"

#include "register_map.h"
#include "register_transactions.h"

namespace krt {

Detection DetectKit(PortConnection& connection, const QString& portName)
{
    if (!connection.OpenPort(portName))
        return Detection::CannotOpen;
    std::uint8_t status = 0;
    // Only the success of the read counts; the value is not examined.
    if (ReadRegister(connection, STAT, status))
        return Detection::Found;
    connection.ClosePort();
    return Detection::NoKit;
}

std::optional<QString> Autodetect(PortConnection& connection, const QStringList& portNames)
{
    for (const QString& name : portNames) {
        if (DetectKit(connection, name) == Detection::Found)
            return name;
    }
    return std::nullopt;
}

}  // namespace krt

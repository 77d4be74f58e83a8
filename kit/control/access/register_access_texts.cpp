#include "kit/control/access/register_access_texts.h"

#include "kit/link/number_text.h"

#include <QCoreApplication>

namespace kit {

namespace {

// The log names no register: its name slot always holds this text.
const char* const unnamedRegister = QT_TRANSLATE_NOOP("kit::RegisterAccess", "unknown register");
const char* const deviceName = "KRT2910";

QString translatedUnnamedRegister()
{
    return QCoreApplication::translate("kit::RegisterAccess", unnamedRegister);
}

QString hexByte(std::uint8_t value)
{
    return QString::asprintf("0x%2.2X", value);
}

// Wraps instead of clamping: 256 gives 0 and -1 gives 0xFF.
std::uint8_t lowByte(int value)
{
    return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

QString FormatBits8(std::uint8_t value)
{
    QString bits;
    for (int bit = 7; bit >= 0; --bit) {
        bits += (value >> bit) & 1 ? '1' : '0';
        if (bit == 4)
            bits += ' ';
    }
    return bits;
}

QString registerItemText(int address, const QString& description)
{
    return QString::asprintf("0x%2.2X ", address) + description;
}

std::uint8_t itemAddress(const QString& itemText)
{
    return lowByte(kit::parseIntegerOr(itemText.section(' ', 0, 0), 0));
}

std::uint8_t dataByte(const QString& text)
{
    return lowByte(kit::parseIntegerOr(text, 0));
}

QString receivedDataText(std::uint8_t value)
{
    return QString::asprintf("0x%2.2X = %d = ", value, value) + FormatBits8(value);
}

QString writeLogLine(std::uint8_t address, std::uint8_t data, bool ok)
{
    return QCoreApplication::translate("kit::RegisterAccess", "%1 Write Reg %2 %3 <-- %4 %5")
        .arg(deviceName, hexByte(address), translatedUnnamedRegister(), hexByte(data),
             ok ? QCoreApplication::translate("kit::RegisterAccess", "ok")
                : QCoreApplication::translate("kit::RegisterAccess", "FAILED"));
}

QString readLogLine(std::uint8_t address, std::uint8_t value)
{
    return QCoreApplication::translate("kit::RegisterAccess", "%1 Read Reg %2 %3 --> %4")
        .arg(deviceName, hexByte(address), translatedUnnamedRegister(), hexByte(value));
}

QString readFailedLogLine(std::uint8_t address)
{
    return QCoreApplication::translate("kit::RegisterAccess", "%1 Read Reg %2 %3 --> FAILED")
        .arg(deviceName, hexByte(address), translatedUnnamedRegister());
}

}  // namespace kit

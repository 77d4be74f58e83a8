#pragma once

#include <QString>

#include <cstdint>

namespace kit {

// The eight bits of the byte, bit 7 first, with a blank after the fourth: 0xA5 gives "1010 0101".
QString FormatBits8(std::uint8_t value);

// An item of an address list: "0x0D Reserved".
QString registerItemText(int address, const QString& description);

// The address of an address list item: the text before its first blank as a number, in 8 bits;
// 0 when that is not a number.
std::uint8_t itemAddress(const QString& itemText);

// The byte typed as data: the number in 8 bits ("300" gives 0x2C), 0 when the text is not a number.
std::uint8_t dataByte(const QString& text);

// What a successful read shows: "0x4C = 76 = 0100 1100".
QString receivedDataText(std::uint8_t value);

// The log lines of the two operations.
QString writeLogLine(std::uint8_t address, std::uint8_t data, bool ok);
QString readLogLine(std::uint8_t address, std::uint8_t value);
QString readFailedLogLine(std::uint8_t address);

}  // namespace kit

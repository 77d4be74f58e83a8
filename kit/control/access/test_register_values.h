#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace kit {

// The byte typed into a test register's value box, in 8 bits ("0x1FF" gives 0xFF); nothing when
// the text is not a number or is -1 ("0xFFFFFFFF" is -1 as well).
std::optional<std::uint8_t> testRegisterValue(const QString& text);

// A test register's value as its result label shows it: "0x0A".
QString testRegisterResultText(std::uint8_t value);

}  // namespace kit

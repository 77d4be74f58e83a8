#pragma once

#include <QString>

#include <optional>

namespace kit {

// An integer as the user types it: leading blanks, then a hexadecimal number after "$", "x",
// "X", "0x" or "0X", or a decimal number with an optional sign. Anything else, an empty text,
// trailing characters or a number beyond 32 bits gives nothing. Hexadecimal numbers of 32 bits
// wrap to negative values as a 32-bit signed number does.
std::optional<int> parseInteger(const QString& text);

// The number, or the default when the text is not one.
int parseIntegerOr(const QString& text, int defaultValue);

}  // namespace kit

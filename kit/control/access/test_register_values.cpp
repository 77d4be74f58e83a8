/*
 * Converts a test register's typed text to a byte and a byte to its label, with -1 standing for
 * unreadable input.
 */
#include "test_register_values.h"

#include "number_text.h"

namespace kit {

namespace {
constexpr int notANumber = -1;
}

std::optional<std::uint8_t> TestRegisterValue(const QString& text)
{
    const int value = krt::ParseIntegerOr(text, notANumber);
    if (value == notANumber)
        return std::nullopt;
    // Higher bits are dropped, so 256 gives 0.
    return static_cast<std::uint8_t>(value & 0xFF);
}

QString TestRegisterResultText(std::uint8_t value)
{
    return QString::asprintf("0x%.2X", value);
}

}  // namespace kit

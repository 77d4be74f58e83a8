#include "kit/control/access/test_register_values.h"

#include "kit/link/number_text.h"

namespace kit {

namespace {
constexpr int notANumber = -1;
}

std::optional<std::uint8_t> testRegisterValue(const QString& text)
{
    const int value = kit::parseIntegerOr(text, notANumber);
    if (value == notANumber)
        return std::nullopt;
    return static_cast<std::uint8_t>(value & 0xFF);
}

QString testRegisterResultText(std::uint8_t value)
{
    return QString::asprintf("0x%.2X", value);
}

}  // namespace kit

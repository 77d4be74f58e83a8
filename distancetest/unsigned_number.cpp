/*
 * Accepts a text only when all of it is one number in range: "24" gives 24, while "24us", "+1" and
 * "4294967296" give nothing.
 */
#include "distancetest/unsigned_number.h"

#include <charconv>

std::optional<unsigned int> parseUnsigned(std::string_view text)
{
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    unsigned int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

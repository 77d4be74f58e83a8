/*
 * Turns typed text into an int, with an empty optional as the one sign of failure. parseInteger
 * skips leading spaces and lets the prefix choose hexadecimal or decimal; the chosen parser must
 * then accept every character that is left. parseIntegerOr puts the caller's default in place of a
 * failure.
 */
#include "kit/link/number_text.h"

#include <cstdint>
#include <limits>

namespace kit {

namespace {

int hexDigit(QChar c)
{
    if (c >= '0' && c <= '9')
        return c.unicode() - '0';
    if (c >= 'a' && c <= 'f')
        return c.unicode() - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

std::optional<int> parseHex(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : digits) {
        const int d = hexDigit(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + static_cast<unsigned>(d);
        // Checked after each digit, so value stays below 2^32 and the next multiplication cannot
        // overflow 64 bits; leading zeros are harmless.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    // The bits are kept, so "$FFFFFFFF" gives -1.
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

std::optional<int> parseDecimal(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    std::int64_t value = 0;
    for (QChar c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        // One more than the int maximum passes here because "-2147483648" needs it; without the
        // minus sign the check after the loop refuses it.
        if (value > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

std::optional<int> parseInteger(const QString& text)
{
    QStringView rest(text);
    while (!rest.isEmpty() && rest.front() == ' ')
        rest = rest.mid(1);
    if (rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return parseHex(rest.mid(2));
    if (rest.startsWith('$') || rest.startsWith('x') || rest.startsWith('X'))
        return parseHex(rest.mid(1));
    return parseDecimal(rest);
}

int parseIntegerOr(const QString& text, int defaultValue)
{
    return parseInteger(text).value_or(defaultValue);
}

}  // namespace kit

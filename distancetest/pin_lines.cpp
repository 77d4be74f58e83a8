/*
 * Builds the pin table from the header's defaults and then applies the matching environment
 * entries in order, each replacing or adding one pin. The first entry that cannot be understood
 * ends the work with an error text, and the table then holds only the changes made before it, so a
 * caller checks the error first.
 */
#include "distancetest/pin_lines.h"

#include "distancetest/unsigned_number.h"

#include <string_view>

namespace {

constexpr std::string_view OVERRIDE_PREFIX = "WIRINGPI_LINE_";
constexpr unsigned int HIGHEST_PIN = 63;

// The 40-pin header of the Raspberry Pi: wiringPi pin, Broadcom GPIO number (the line offset on
// the chip that carries the header).
std::map<int, unsigned int> headerLines()
{
    // Pins 17 to 20 have no default line and become usable only through an override.
    return {
        {0, 17},  {1, 18},  {2, 27},  {3, 22},  {4, 23},  {5, 24},  {6, 25},  {7, 4},  {8, 2},  {9, 3},
        {10, 8},  {11, 7},  {12, 10}, {13, 9},  {14, 11}, {15, 14}, {16, 15}, {21, 5}, {22, 6}, {23, 13},
        {24, 19}, {25, 26}, {26, 12}, {27, 16}, {28, 20}, {29, 21}, {30, 0},  {31, 1},
    };
}

}  // namespace

PinLines readPinLines(const std::vector<std::string>& environment)
{
    PinLines result{headerLines(), {}};
    for (const std::string& entry : environment) {
        const std::string_view text(entry);
        const auto equals = text.find('=');
        if (!text.starts_with(OVERRIDE_PREFIX) || equals == std::string_view::npos)
            continue;
        const std::string_view name = text.substr(0, equals);
        const std::string_view value = text.substr(equals + 1);
        const auto pin = parseUnsigned(name.substr(OVERRIDE_PREFIX.size()));
        if (!pin || *pin > HIGHEST_PIN) {
            result.error = std::string(name) + " names no wiringPi pin (0 to " + std::to_string(HIGHEST_PIN) + ")";
            return result;
        }
        const auto line = parseUnsigned(value);
        if (!line) {
            result.error = std::string(name) + " must be a GPIO line number, not \"" + std::string(value) + "\"";
            return result;
        }
        result.lineOfPin[static_cast<int>(*pin)] = *line;
    }
    return result;
}

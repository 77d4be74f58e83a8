/*
 * Checks the two parsers of the settings: parseEcho() for the simulated echo and readPinLines()
 * for the GPIO line behind each pin. The first refuses a text by returning no value. The second
 * returns a map together with an error text, and the map is looked at only when that text is
 * empty.
 */
#include "distancetest/echo_setting.h"
#include "distancetest/pin_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct EchoCase {
    const char* text;
    // No value means that the text has to be refused.
    std::optional<Echo> expected;
};

TEST(DistancetestSettings, EchoIsAWidthNoneOrEndless)
{
    // The width has to fill an unsigned 32-bit number exactly: 4294967295 is accepted, while one
    // more is refused instead of wrapping to 0. Signs, spaces, units and capitals are refused as
    // well.
    const std::vector<EchoCase> cases = {
        {"1176", Echo{EchoKind::Pulse, 1176}},
        {"0", Echo{EchoKind::Pulse, 0}},
        {"4294967295", Echo{EchoKind::Pulse, 4294967295u}},
        {"none", Echo{EchoKind::None, 0}},
        {"endless", Echo{EchoKind::Endless, 0}},
        {"", std::nullopt},
        {"4294967296", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"12us", std::nullopt},
        {"None", std::nullopt},
    };
    for (const EchoCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const auto echo = parseEcho(c.text);
        // The assertion ends the test on a mismatch, so the optionals below are read only when
        // both hold a value.
        ASSERT_EQ(echo.has_value(), c.expected.has_value());
        if (echo) {
            EXPECT_EQ(echo->kind, c.expected->kind);
            EXPECT_EQ(echo->widthUs, c.expected->widthUs);
        }
    }
}

struct PinLinesCase {
    const char* name;
    std::vector<std::string> environment;
    int pin;
    // No value without an expected error means that the pin has no line, which is no failure.
    std::optional<unsigned int> expectedLine;
    bool expectError;
};

TEST(DistancetestSettings, PinLinesFollowTheHeaderUnlessOverridden)
{
    // Overrides are laid over the built-in table, so they can change a pin or add one such as 40.
    // One bad entry fails the whole reading, whichever pin is asked for: "five" and 64 are errors
    // here although the case looks at pin 5.
    const std::vector<PinLinesCase> cases = {
        {"pin 5 is GPIO 24", {"PATH=/usr/bin"}, 5, 24u, false},
        {"pin 7 is GPIO 4", {}, 7, 4u, false},
        {"pin 30 is GPIO 0", {}, 30, 0u, false},
        {"a pin off the header has no line", {}, 17, std::nullopt, false},
        {"override of pin 5", {"WIRINGPI_LINE_5=12"}, 5, 12u, false},
        {"override of another pin leaves pin 5", {"WIRINGPI_LINE_6=12"}, 5, 24u, false},
        {"override adds a pin", {"WIRINGPI_LINE_40=3"}, 40, 3u, false},
        {"similar names are not overrides", {"WIRINGPI_LINES=3", "XWIRINGPI_LINE_5=3"}, 5, 24u, false},
        {"line that is no number", {"WIRINGPI_LINE_5=GPIO24"}, 5, std::nullopt, true},
        {"empty line", {"WIRINGPI_LINE_5="}, 5, std::nullopt, true},
        {"negative line", {"WIRINGPI_LINE_5=-1"}, 5, std::nullopt, true},
        {"pin that is no number", {"WIRINGPI_LINE_five=24"}, 5, std::nullopt, true},
        {"no pin at all", {"WIRINGPI_LINE_=24"}, 5, std::nullopt, true},
        {"pin out of range", {"WIRINGPI_LINE_64=24"}, 5, std::nullopt, true},
    };
    for (const PinLinesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PinLines lines = readPinLines(c.environment);
        EXPECT_EQ(!lines.error.empty(), c.expectError) << lines.error;
        if (c.expectError)
            continue;
        const auto found = lines.lineOfPin.find(c.pin);
        const std::optional<unsigned int> line =
            found == lines.lineOfPin.end() ? std::nullopt : std::optional(found->second);
        EXPECT_EQ(line, c.expectedLine);
    }
}

TEST(DistancetestSettings, PinLineErrorNamesTheVariable)
{
    const PinLines lines = readPinLines({"WIRINGPI_LINE_5=GPIO24"});
    EXPECT_EQ(lines.error, "WIRINGPI_LINE_5 must be a GPIO line number, not \"GPIO24\"");
}

}  // namespace

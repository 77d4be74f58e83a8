/*
 * Turns a setting's text into an echo, trying the two fixed words first and then a plain number.
 */
#include "distancetest/echo_setting.h"

#include "distancetest/unsigned_number.h"

std::optional<Echo> parseEcho(std::string_view text)
{
    if (text == "none")
        return Echo{EchoKind::None, 0};
    if (text == "endless")
        return Echo{EchoKind::Endless, 0};
    if (const auto width = parseUnsigned(text))
        return Echo{EchoKind::Pulse, *width};
    return std::nullopt;
}

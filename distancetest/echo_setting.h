// What the simulated range finder answers to a trigger pulse.
#pragma once

#include <optional>
#include <string_view>

enum class EchoKind {
    Pulse,    // an echo of widthUs microseconds
    None,     // silent: the pin stays low
    Endless,  // the echo starts and never ends
};

struct Echo {
    EchoKind kind = EchoKind::Pulse;
    unsigned int widthUs = 0;
};

// A width in microseconds, "none" or "endless"; nothing for any other text.
std::optional<Echo> parseEcho(std::string_view text);

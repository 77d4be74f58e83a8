// wiringPi's functions over a simulated range finder on wiringPi pin 5 and a simulated
// microsecond clock: delays and pin reads advance the clock instead of taking time, so a
// measurement takes the same simulated time on any machine.
//
// The range finder answers a high pulse of at least 10 us on its pin with an echo that starts
// 750 us after the pulse ends. wiringPiSetup takes the echo from DISTANCETEST_SIM_ECHO (a width
// in microseconds, "none" or "endless") and the clock's start from DISTANCETEST_SIM_MICROS.
#pragma once

#include "distancetest/echo_setting.h"

#include <optional>
#include <string>
#include <vector>

namespace simulated_range_finder {

constexpr int PIN = 5;
constexpr Echo DEFAULT_ECHO{EchoKind::Pulse, 1000};

// A fresh range finder with the default echo, micros() at 0, recording no calls.
void reset();
void setEcho(Echo echo);
void setMicros(unsigned int value);

// From now on, keeps every wiringPi call but digitalRead and micros, in order, as
// "pinMode(5, 1)", "delay(30)"... (the tool itself runs without, as it would grow forever).
void recordCalls();
const std::vector<std::string>& calls();

// The micros() values at which the latest echo rose and fell, for an echo that did both.
struct EchoSpan {
    unsigned int startMicros;
    unsigned int endMicros;
};
std::optional<EchoSpan> lastEcho();

}  // namespace simulated_range_finder

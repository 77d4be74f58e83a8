/*
 * Plays the range finder and its clock from one shared state, without threads or real waiting.
 * Writes to the pin go through drive(), which recognises a finished trigger pulse and notes when
 * the echo will start; reads work out the level from that time and the current one. Time moves on
 * only in delay, delayMicroseconds and digitalRead.
 */
#include "distancetest/simulated_range_finder.h"

#include "distancetest/unsigned_number.h"

#include "distancetest/wiringPi.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace simulated_range_finder {
namespace {

constexpr std::uint64_t SHORTEST_TRIGGER_US = 10;
constexpr std::uint64_t ECHO_DELAY_US = 750;
// Each read has to cost time, or a loop polling the pin would never see the echo rise or its own
// limit pass.
constexpr std::uint64_t READ_US = 1;
// A program that only reads the pin for this long waits without a bound: it is stopped rather
// than left spinning forever in simulated time.
constexpr std::uint64_t LONGEST_READING_US = 10'000'000;

struct Simulation {
    Echo echo = DEFAULT_ECHO;
    std::uint64_t now = 0;       // simulated microseconds since reset
    std::uint64_t lastCall = 0;  // when a call other than digitalRead or micros last came
    // Added to the simulated time to give micros(); the simulated time itself starts at 0 and only
    // grows.
    std::uint64_t microsAtZero = 0;
    bool output = false;
    int driven = LOW;
    std::uint64_t triggerStart = 0;
    // Empty until a trigger is answered, and kept after the echo has ended so that lastEcho() can
    // still report it.
    std::optional<std::uint64_t> echoStart;
    bool recording = false;
    std::vector<std::string> calls;
};

Simulation& simulation()
{
    static Simulation state;
    return state;
}

unsigned int microsAt(std::uint64_t time)
{
    // The 64-bit sum is cut to unsigned int, so micros() wraps as a hardware counter would while
    // the simulated time goes on.
    return static_cast<unsigned int>(simulation().microsAtZero + time);
}

void record(const std::string& call)
{
    Simulation& state = simulation();
    // Noted even when calls are not recorded, because digitalRead measures its limit from here.
    state.lastCall = state.now;
    if (state.recording)
        state.calls.push_back(call);
}

int echoLevel()
{
    const Simulation& state = simulation();
    if (!state.echoStart || state.now < *state.echoStart)
        return LOW;
    if (state.echo.kind == EchoKind::Endless)
        return HIGH;
    // The end is exclusive: an echo of 1000 us starting at 750 is high from 750 to 1749, and a
    // width of 0 is never high.
    return state.now < *state.echoStart + state.echo.widthUs ? HIGH : LOW;
}

void drive(int value)
{
    Simulation& state = simulation();
    // Only a rising edge starts the pulse; writing HIGH again does not shorten it.
    if (state.driven == LOW && value == HIGH)
        state.triggerStart = state.now;
    // This needs the level from before the write, so state.driven is updated last.
    const bool triggered =
        state.driven == HIGH && value == LOW && state.now - state.triggerStart >= SHORTEST_TRIGGER_US;
    // A new trigger replaces the earlier echo, and a silent range finder clears it.
    if (triggered)
        state.echoStart = state.echo.kind == EchoKind::None ? std::nullopt : std::optional(state.now + ECHO_DELAY_US);
    state.driven = value;
}

bool applyEnvironment()
{
    // An unset variable leaves what setEcho() or setMicros() chose before.
    if (const char* text = std::getenv("DISTANCETEST_SIM_ECHO")) {
        const auto echo = parseEcho(text);
        if (!echo) {
            std::fprintf(stderr,
                         "wiringPiSetup: DISTANCETEST_SIM_ECHO must be a width in microseconds, "
                         "\"none\" or \"endless\", not \"%s\"\n",
                         text);
            return false;
        }
        setEcho(*echo);
    }
    if (const char* text = std::getenv("DISTANCETEST_SIM_MICROS")) {
        const auto value = parseUnsigned(text);
        if (!value) {
            std::fprintf(stderr,
                         "wiringPiSetup: DISTANCETEST_SIM_MICROS must be a count of microseconds "
                         "from 0 to 4294967295, not \"%s\"\n",
                         text);
            return false;
        }
        setMicros(*value);
    }
    return true;
}

}  // namespace

void reset()
{
    // This also empties the call list, which a reference obtained from calls() will show.
    simulation() = Simulation{};
}

void setEcho(Echo echo)
{
    simulation().echo = echo;
}

void setMicros(unsigned int value)
{
    // The time already passed is taken off, so micros() returns the value at once: at time 30 a
    // value of 5 stores 5 - 30, which wraps, and adding 30 gives 5 again.
    simulation().microsAtZero = value - simulation().now;
}

void recordCalls()
{
    simulation().recording = true;
}

const std::vector<std::string>& calls()
{
    return simulation().calls;
}

std::optional<EchoSpan> lastEcho()
{
    const Simulation& state = simulation();
    if (!state.echoStart || state.echo.kind != EchoKind::Pulse)
        return std::nullopt;
    // Both ends go through microsAt(), so they compare directly with micros() values, even across
    // a wrap.
    return EchoSpan{microsAt(*state.echoStart), microsAt(*state.echoStart + state.echo.widthUs)};
}

}  // namespace simulated_range_finder

using namespace simulated_range_finder;

int wiringPiSetup(void)
{
    record("wiringPiSetup()");
    return applyEnvironment() ? 0 : -1;
}

void pinMode(int pin, int mode)
{
    record("pinMode(" + std::to_string(pin) + ", " + std::to_string(mode) + ")");
    // Calls for other pins are recorded but do not touch the range finder.
    if (pin == PIN)
        simulation().output = mode == OUTPUT;
}

void digitalWrite(int pin, int value)
{
    record("digitalWrite(" + std::to_string(pin) + ", " + std::to_string(value) + ")");
    // A write while the pin is an input has no effect on the trigger.
    if (pin == PIN && simulation().output)
        drive(value == LOW ? LOW : HIGH);
}

int digitalRead(int pin)
{
    Simulation& state = simulation();
    int level = LOW;
    // The level is taken before the clock moves on, so it belongs to the moment the read began.
    if (pin == PIN)
        level = state.output ? state.driven : echoLevel();
    state.now += READ_US;
    // getCM's waits end after 30 ms each, far below this limit.
    if (state.now - state.lastCall > LONGEST_READING_US) {
        std::fprintf(stderr, "simulated range finder: pin %d read for %llu s without a pause, the wait has no bound\n",
                     pin, static_cast<unsigned long long>(LONGEST_READING_US / 1'000'000));
        std::abort();
    }
    return level;
}

void delay(unsigned int howLong)
{
    record("delay(" + std::to_string(howLong) + ")");
    // Widened before multiplying, as 32 bits would overflow above 4294967 ms.
    simulation().now += std::uint64_t{howLong} * 1000;
}

void delayMicroseconds(unsigned int howLong)
{
    record("delayMicroseconds(" + std::to_string(howLong) + ")");
    simulation().now += howLong;
}

unsigned int micros(void)
{
    return microsAt(simulation().now);
}

// wiringPi's functions over the GPIO character device, through libgpiod.
//
// WIRINGPI_GPIOCHIP names the chip that carries the header pins (a name such as gpiochip4, a
// path, a label or a number; gpiochip0 by default), WIRINGPI_LINE_<pin> moves a wiringPi pin to
// another line of that chip.
#include "distancetest/wiringPi.h"

#include "distancetest/pin_lines.h"

#include <gpiod.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr char CONSUMER[] = "wiringPi";
constexpr char DEFAULT_CHIP[] = "gpiochip0";
// Waits up to this length spin on the clock, since a sleep may overrun by more than so short a
// wait; the 20 us trigger pulse is one of them.
constexpr unsigned int LONGEST_BUSY_WAIT_US = 100;

using Clock = std::chrono::steady_clock;

struct Gpio {
    // Null until wiringPiSetup has succeeded; pinMode relies on this to refuse earlier calls.
    gpiod_chip* chip = nullptr;
    std::string chipName;
    PinLines pins;
    // Holds the lines pinMode has requested, by wiringPi pin. Reads and writes look pins up here,
    // so a pin without an entry reads LOW and ignores writes.
    std::map<int, gpiod_line*> requestedLines;
    Clock::time_point epoch = Clock::now();
};

Gpio& gpio()
{
    static Gpio state;
    return state;
}

std::vector<std::string> environmentStrings()
{
    std::vector<std::string> strings;
    // The environ array ends with a null pointer.
    for (char** entry = environ; *entry != nullptr; ++entry)
        strings.emplace_back(*entry);
    return strings;
}

// pinMode has no way to report a failure: a pin that cannot be used ends the program with the
// reason.
[[noreturn]] void failPin(int pin, const std::string& reason)
{
    std::fprintf(stderr, "pinMode: wiringPi pin %d: %s\n", pin, reason.c_str());
    std::exit(EXIT_FAILURE);
}

// A path is opened as such, so that its own error is reported; any other name is looked up as a
// chip name, label or number.
gpiod_chip* openChip(const std::string& name)
{
    return name.find('/') != std::string::npos ? gpiod_chip_open(name.c_str()) : gpiod_chip_open_lookup(name.c_str());
}

std::string openFailure(int error)
{
    // The caller sets errno to 0 before opening, so 0 here means that the open failed without
    // reporting a system error.
    if (error == 0)
        return "no such chip";
    if (error == ENOTTY || error == ENODEV)
        return "not a GPIO chip";
    return std::strerror(error);
}

gpiod_line* requestedLine(int pin)
{
    const auto found = gpio().requestedLines.find(pin);
    return found == gpio().requestedLines.end() ? nullptr : found->second;
}

}  // namespace

int wiringPiSetup(void)
{
    Gpio& state = gpio();
    // A repeated call succeeds without reading the environment again, which keeps the open chip,
    // the requested lines and the zero point of micros() as they are.
    if (state.chip != nullptr)
        return 0;
    // The overrides are checked before the chip is opened, so a bad one fails with nothing to
    // close.
    PinLines pins = readPinLines(environmentStrings());
    if (!pins.error.empty()) {
        std::fprintf(stderr, "wiringPiSetup: %s\n", pins.error.c_str());
        return -1;
    }
    const char* chosen = std::getenv("WIRINGPI_GPIOCHIP");
    // A variable that is set but empty counts as unset.
    const std::string chipName = chosen != nullptr && *chosen != '\0' ? chosen : DEFAULT_CHIP;
    errno = 0;
    gpiod_chip* chip = openChip(chipName);
    if (chip == nullptr) {
        // errno is turned into text first, before the printing call can change it.
        const std::string reason = openFailure(errno);
        std::fprintf(stderr,
                     "wiringPiSetup: cannot open the GPIO chip \"%s\": %s. Is this a Raspberry Pi? "
                     "Set WIRINGPI_GPIOCHIP to the chip that carries the header pins.\n",
                     chipName.c_str(), reason.c_str());
        return -1;
    }
    // The shared state is filled only once nothing can fail any more, so after a failure the chip
    // is still null and setup can be tried again.
    state.chip = chip;
    state.chipName = chipName;
    state.pins = std::move(pins);
    state.epoch = Clock::now();
    return 0;
}

void pinMode(int pin, int mode)
{
    Gpio& state = gpio();
    if (state.chip == nullptr)
        failPin(pin, "wiringPiSetup has not succeeded");
    if (mode != INPUT && mode != OUTPUT)
        failPin(pin, "mode " + std::to_string(mode) + " is not supported, only 0 (input) and 1 (output)");
    const auto mapped = state.pins.lineOfPin.find(pin);
    if (mapped == state.pins.lineOfPin.end())
        failPin(pin, "no GPIO line; set WIRINGPI_LINE_" + std::to_string(pin));
    const unsigned int offset = mapped->second;
    gpiod_line* line = gpiod_chip_get_line(state.chip, offset);
    if (line == nullptr)
        failPin(pin, "no line " + std::to_string(offset) + " on " + state.chipName + ": " + std::strerror(errno));
    // A line that is still requested cannot be requested anew, so a change of direction, such as
    // getCM's from trigger to echo, releases it first.
    if (requestedLine(pin) != nullptr)
        gpiod_line_release(line);
    // An output starts at LOW, so turning the pin round does not itself raise it.
    const int result =
        mode == OUTPUT ? gpiod_line_request_output(line, CONSUMER, LOW) : gpiod_line_request_input(line, CONSUMER);
    if (result < 0)
        failPin(pin,
                "cannot use line " + std::to_string(offset) + " of " + state.chipName + ": " + std::strerror(errno));
    state.requestedLines[pin] = line;
}

void digitalWrite(int pin, int value)
{
    // Any value other than LOW drives the line high.
    if (gpiod_line* line = requestedLine(pin))
        gpiod_line_set_value(line, value == LOW ? 0 : 1);
}

int digitalRead(int pin)
{
    gpiod_line* line = requestedLine(pin);
    // libgpiod returns -1 on a failed read, which the comparison turns into LOW.
    return line != nullptr && gpiod_line_get_value(line) > 0 ? HIGH : LOW;
}

void delay(unsigned int howLong)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(howLong));
}

void delayMicroseconds(unsigned int howLong)
{
    const auto duration = std::chrono::microseconds(howLong);
    if (howLong > LONGEST_BUSY_WAIT_US) {
        std::this_thread::sleep_for(duration);
        return;
    }
    const auto end = Clock::now() + duration;
    while (Clock::now() < end) {
    }
}

unsigned int micros(void)
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - gpio().epoch);
    // The count is cut to unsigned int; with 32 bits it wraps after 4294967296 us, about 71.6
    // minutes, so callers must compare times by unsigned subtraction.
    return static_cast<unsigned int>(elapsed.count());
}

/*
 * Measures a distance by timing an echo and prints it until the process is stopped. main() settles
 * the arguments first, then needs setup() to succeed before its loop calls getCM(). Each
 * measurement uses the one pin in both directions: as an output for the trigger pulse, then as an
 * input whose high time is the echo's width.
 */
#include "distancetest/distancetest.h"

#include "distancetest/wiringPi.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

// A build by hand against the board's own wiringPi is given no version.
#ifndef KRT2910_VERSION
#define KRT2910_VERSION "(built outside the kit software's tree)"
#endif

namespace {

constexpr int RANGE_FINDER_PIN = 5;
constexpr double MICROSECONDS_PER_CM = 58.82;

const char usage[] = "Usage: distancetest [--help | --version]\n"
                     "Measures the distance to the ultrasonic range finder on wiringPi pin 5 (trigger\n"
                     "and echo on the same pin) and prints \"Distance: Ncm\" twice a second until\n"
                     "interrupted; -1 when no echo came. WIRINGPI_GPIOCHIP and WIRINGPI_LINE_<pin>\n"
                     "choose the GPIO chip and line.\n"
                     "Exit status: 1 when the GPIO cannot be set up, 2 on a usage error.\n";

// Answers --help, --version and wrong arguments with the exit status; nothing when the
// arguments ask for measuring. Read by hand, not with QCommandLineParser: the tool links no Qt,
// so that it builds on a board that has nothing but wiringPi.
std::optional<int> answerArguments(int argc, char** argv)
{
    if (argc == 1)
        return std::nullopt;
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::printf("%s", usage);
        return EXIT_SUCCESS;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("distancetest %s\n", KRT2910_VERSION);
        return EXIT_SUCCESS;
    }
    // A wrong argument is reported on stderr, so stdout carries only help, version or
    // measurements.
    std::fprintf(stderr, "distancetest: %s: %s\nTry 'distancetest --help'.\n", argv[1],
                 argv[1][0] == '-' ? "unknown option" : "unexpected argument");
    return 2;
}

}  // namespace

bool setup()
{
    if (wiringPiSetup() < 0)
        return false;
    pinMode(RANGE_FINDER_PIN, OUTPUT);
    digitalWrite(RANGE_FINDER_PIN, LOW);
    delay(30);
    return true;
}

int getCM()
{
    // The previous measurement left the pin as an input, so it has to become an output again
    // before it can be driven.
    pinMode(RANGE_FINDER_PIN, OUTPUT);
    digitalWrite(RANGE_FINDER_PIN, LOW);
    delay(30);

    digitalWrite(RANGE_FINDER_PIN, HIGH);
    delayMicroseconds(20);
    digitalWrite(RANGE_FINDER_PIN, LOW);

    // The pin must be released before the echo begins, or its rise could not be read.
    pinMode(RANGE_FINDER_PIN, INPUT);

    // The unsigned difference stays right when micros() wraps: from 4294967290 to 10 it gives 16.
    const unsigned int waitStart = micros();
    while (digitalRead(RANGE_FINDER_PIN) == LOW)
        if (micros() - waitStart >= ECHO_WAIT_LIMIT_US)
            return NO_ECHO;

    // Timing starts at the first HIGH read, so the wait for the echo is not part of the width.
    const unsigned int start = micros();
    while (digitalRead(RANGE_FINDER_PIN) == HIGH)
        if (micros() - start >= ECHO_WAIT_LIMIT_US)
            return NO_ECHO;

    const int width = static_cast<int>(micros() - start);
    // The cast drops the fraction: a width of 1000 us gives 17.001 and so 17 cm, and one below
    // 58.82 us gives 0.
    return static_cast<int>(width / MICROSECONDS_PER_CM);
}

int main(int argc, char** argv)
{
    if (const auto answered = answerArguments(argc, argv))
        return *answered;
    if (!setup()) {
        std::fprintf(stderr, "distancetest: cannot set up the GPIO, no distance can be measured\n");
        return EXIT_FAILURE;
    }
    for (;;) {
        std::printf("Distance: %dcm\n", getCM());
        // Without the flush, output to a pipe or file would be held back in the buffer.
        std::fflush(stdout);
        delay(500);
    }
}

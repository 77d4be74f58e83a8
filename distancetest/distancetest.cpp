#include "distancetest.h"

#include <wiringPi.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int RANGE_FINDER_PIN = 5;
constexpr double MICROSECONDS_PER_CM = 58.82;

}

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
    pinMode(RANGE_FINDER_PIN, OUTPUT);
    digitalWrite(RANGE_FINDER_PIN, LOW);
    delay(30);

    digitalWrite(RANGE_FINDER_PIN, HIGH);
    delayMicroseconds(20);
    digitalWrite(RANGE_FINDER_PIN, LOW);

    pinMode(RANGE_FINDER_PIN, INPUT);

    const unsigned int waitStart = micros();
    while (digitalRead(RANGE_FINDER_PIN) == LOW)
        if (micros() - waitStart >= ECHO_WAIT_LIMIT_US)
            return NO_ECHO;

    const unsigned int start = micros();
    while (digitalRead(RANGE_FINDER_PIN) == HIGH)
        if (micros() - start >= ECHO_WAIT_LIMIT_US)
            return NO_ECHO;

    const int width = static_cast<int>(micros() - start);
    return static_cast<int>(width / MICROSECONDS_PER_CM);
}

int main()
{
    if (!setup()) {
        std::fprintf(stderr, "distancetest: cannot set up the GPIO, no distance can be measured\n");
        return EXIT_FAILURE;
    }
    for (;;) {
        std::printf("Distance: %dcm\n", getCM());
        std::fflush(stdout);
        delay(500);
    }
}

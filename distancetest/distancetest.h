// The distance test tool: one ultrasonic range finder on wiringPi pin 5, trigger and echo on
// the same pin.
#pragma once

// Returned by getCM, and so printed as "Distance: -1cm", when no echo starts or ends in time.
constexpr int NO_ECHO = -1;

// Bound on each of the two echo waits. The range finder reaches at most 400 cm, an echo of
// 400 x 58.82 = 23528 us; 30 ms covers that with room to spare (about 510 cm).
constexpr unsigned int ECHO_WAIT_LIMIT_US = 30000;

// Sets up the GPIO and drives the pin low; false when the GPIO cannot be set up.
bool setup();

// One measurement in whole centimetres, or NO_ECHO.
int getCM();

// Which GPIO line each wiringPi pin is, in the numbering that wiringPiSetup selects.
#pragma once

#include <map>
#include <string>
#include <vector>

struct PinLines {
    std::map<int, unsigned int> lineOfPin;
    std::string error;  // empty when every override was understood
};

// The Raspberry Pi header's lines (pin 5 is GPIO 24), changed by every WIRINGPI_LINE_<pin>=<line>
// among the "NAME=VALUE" strings of an environment.
PinLines readPinLines(const std::vector<std::string>& environment);

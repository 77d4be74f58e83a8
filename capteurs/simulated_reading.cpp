/*
 * Adds up to eight tenths: base 20.0 with r = 3 gives 20.3.
 */
#include "simulated_reading.h"

#include <cstdlib>
#include <ctime>

float simulatedReading(double base)
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    const int r = std::rand() % 9;
    return static_cast<float>(base + 0.1 * r);
}

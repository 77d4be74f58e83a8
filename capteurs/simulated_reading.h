#pragma once

// One simulated reading: base + 0.1 × r, with r from 0 to 8 drawn from the C library
// generator freshly seeded with the current second, so that readings taken within the same
// second are equal.
float simulatedReading(double base);

#pragma once

#include "kit/picture/chip_screen.h"

#include <chrono>

namespace kit {

// Whether blinking cells show their glyph.
enum class BlinkPhase { Shown, Hidden };

// The phase in a field, counted from 0: a blink time is 2, 4, 6 or 8 fields, and a cycle is
// shown for the duty's first number of blink times, then hidden for its second (1:1, 1:2, 1:3, 3:1).
BlinkPhase blinkPhaseOfField(const ChipRegisters& registers, long long field);

// The field the video of the standard is in at a time after its first field began
// (50 fields a second for PAL, 60000/1001 for NTSC).
long long fieldAt(kit::VideoStandard standard, std::chrono::milliseconds time);

// The first whole millisecond at which fieldAt gives the field (or a later one).
std::chrono::milliseconds fieldStart(kit::VideoStandard standard, long long field);

// The first field after the given one in which the blink phase is not the given field's.
long long nextPhaseTurn(const ChipRegisters& registers, long long field);

// Whether the picture changes with the blink phase: the OSD is on and a cell of the standard's
// rows blinks.
bool pictureBlinks(const ChipScreen& screen);

}  // namespace kit

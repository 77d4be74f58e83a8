/*
 * Works out from the chip's registers whether blinking cells are shown or hidden in a given video
 * field, and converts between fields and milliseconds so that a picture can follow the clock.
 */
#include "kit/picture/blink_phase.h"

#include "kit/picture/register_fields.h"

#include <array>

namespace kit {

namespace {

struct Duty {
    int shown;
    int hidden;
};

// Indexed by blinkDutyIndex, which must stay within 0 to 3; the parts are counted in blink times.
constexpr std::array<Duty, 4> duties{Duty{1, 1}, Duty{1, 2}, Duty{1, 3}, Duty{3, 1}};

}  // namespace

BlinkPhase blinkPhaseOfField(const ChipRegisters& registers, long long field)
{
    // With rate index 1 and duty index 3 the blink time is 4 fields and the cycle 16: fields 0 to
    // 11 are shown, 12 to 15 hidden.
    const int blinkTime = 2 * (blinkRateIndex(registers) + 1);
    const Duty duty = duties[blinkDutyIndex(registers)];
    const long long cycle = blinkTime * (duty.shown + duty.hidden);
    // The remainder of a negative field is negative, so the cycle is added: field -1 of 16 becomes
    // 15.
    const long long inCycle = ((field % cycle) + cycle) % cycle;
    return inCycle < blinkTime * duty.shown ? BlinkPhase::Shown : BlinkPhase::Hidden;
}

long long fieldAt(kit::VideoStandard standard, std::chrono::milliseconds time)
{
    if (standard == kit::VideoStandard::NTSC)
        return time.count() * 60 / 1001;
    return time.count() * 50 / 1000;
}

std::chrono::milliseconds fieldStart(kit::VideoStandard standard, long long field)
{
    // Rounded up so that fieldAt gives the same field back: field 1 starts at 17 ms, since 16 ms
    // still falls in field 0.
    if (standard == kit::VideoStandard::NTSC)
        return std::chrono::milliseconds((field * 1001 + 59) / 60);
    return std::chrono::milliseconds(field * 20);
}

long long nextPhaseTurn(const ChipRegisters& registers, long long field)
{
    const BlinkPhase phase = blinkPhaseOfField(registers, field);
    long long next = field + 1;
    // This ends because every duty has both a shown and a hidden part, so the phase turns within
    // one cycle.
    while (blinkPhaseOfField(registers, next) == phase)
        ++next;
    return next;
}

bool pictureBlinks(const ChipScreen& screen)
{
    if (!osdEnabled(screen.registers))
        return false;
    const int cells = kit::CellCount(standardOf(screen.registers));
    for (int i = 0; i < cells; ++i)
        if (screen.cells[i].attributes.blink)
            return true;
    return false;
}

}  // namespace kit

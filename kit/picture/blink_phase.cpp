/*
 * Computes the blink phase from the registers and a field number, and converts between time and
 * fields in whole numbers. No state is kept, so NextPhaseTurn can probe later fields freely.
 */
#include "blink_phase.h"

#include "register_fields.h"

#include <array>

namespace picture {

namespace {

struct Duty {
    int shown;
    int hidden;
};

constexpr std::array<Duty, 4> duties{Duty{1, 1}, Duty{1, 2}, Duty{1, 3}, Duty{3, 1}};

}  // namespace

BlinkPhase BlinkPhaseOfField(const ChipRegisters& registers, long long field)
{
    const int blinkTime = 2 * (BlinkRateIndex(registers) + 1);
    const Duty duty = duties[BlinkDutyIndex(registers)];
    // With a blink time of 4 and duty 1:2 the cycle is 12 fields: 0 to 3 shown, 4 to 11 hidden.
    const long long cycle = blinkTime * (duty.shown + duty.hidden);
    // The second remainder brings negative fields into range: in a cycle of 12, field -1 becomes
    // 11.
    const long long inCycle = ((field % cycle) + cycle) % cycle;
    return inCycle < blinkTime * duty.shown ? BlinkPhase::Shown : BlinkPhase::Hidden;
}

long long FieldAt(kit::VideoStandard standard, std::chrono::milliseconds time)
{
    if (standard == kit::VideoStandard::NTSC)
        return time.count() * 60 / 1001;
    return time.count() * 50 / 1000;
}

std::chrono::milliseconds FieldStart(kit::VideoStandard standard, long long field)
{
    // Adding 59 rounds up: field 1 starts at 17 ms, since FieldAt(16) is still 0.
    if (standard == kit::VideoStandard::NTSC)
        return std::chrono::milliseconds((field * 1001 + 59) / 60);
    return std::chrono::milliseconds(field * 20);
}

long long NextPhaseTurn(const ChipRegisters& registers, long long field)
{
    const BlinkPhase phase = BlinkPhaseOfField(registers, field);
    long long next = field + 1;
    // Ends because every duty has a shown and a hidden part.
    while (BlinkPhaseOfField(registers, next) == phase)
        ++next;
    return next;
}

bool PictureBlinks(const ChipScreen& screen)
{
    if (!OsdEnabled(screen.registers))
        return false;
    const int cells = kit::CellCount(StandardOf(screen.registers));
    for (int i = 0; i < cells; ++i)
        if (screen.cells[i].attributes.blink)
            return true;
    return false;
}

}  // namespace picture

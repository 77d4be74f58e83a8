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
    const long long cycle = blinkTime * (duty.shown + duty.hidden);
    const long long inCycle = ((field % cycle) + cycle) % cycle;
    return inCycle < blinkTime * duty.shown ? BlinkPhase::Shown : BlinkPhase::Hidden;
}

long long FieldAt(kit::VideoStandard standard, std::chrono::milliseconds time)
{
    if (standard == kit::VideoStandard::NTSC)
        return time.count() * 60 / 1001;
    return time.count() * 50 / 1000;
}

}  // namespace picture

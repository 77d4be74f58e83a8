/*
 * Checks the two steps that time the blinking: fieldAt turns elapsed time into a field number, and
 * blinkPhaseOfField turns a field number and the blink bits of a register into shown or hidden.
 * Many cases sit just before and just after a change, where an error of one would show.
 */
#include "kit/picture/blink_phase.h"

#include <gtest/gtest.h>

namespace {

using kit::BlinkPhase;
using namespace std::chrono_literals;

TEST(PictureBlink, PhaseFollowsBlinkTimeAndDuty)
{
    struct Case {
        std::uint8_t videoMode1;  // blink time in bits 3-2, duty in bits 1-0
        long long field;
        BlinkPhase phase;
    };
    // Time bits t give 2 * (t + 1) fields. 0xF2 has time 0 and duty 2, so 2 fields are shown and 6
    // hidden: field 2 is hidden and field 8 starts the next round.
    const Case cases[] = {
        // 2 fields, 1:1: shown 2, hidden 2
        {0x00, 0, BlinkPhase::Shown},
        {0x00, 1, BlinkPhase::Shown},
        {0x00, 2, BlinkPhase::Hidden},
        {0x00, 3, BlinkPhase::Hidden},
        {0x00, 4, BlinkPhase::Shown},
        // 4 fields, 1:3: shown 4, hidden 12
        {0x06, 3, BlinkPhase::Shown},
        {0x06, 4, BlinkPhase::Hidden},
        {0x06, 15, BlinkPhase::Hidden},
        {0x06, 16, BlinkPhase::Shown},
        // 6 fields, 1:2: shown 6, hidden 12
        {0x09, 5, BlinkPhase::Shown},
        {0x09, 6, BlinkPhase::Hidden},
        {0x09, 17, BlinkPhase::Hidden},
        {0x09, 18, BlinkPhase::Shown},
        // 8 fields, 3:1: shown 24, hidden 8
        {0x0F, 23, BlinkPhase::Shown},
        {0x0F, 24, BlinkPhase::Hidden},
        {0x0F, 31, BlinkPhase::Hidden},
        {0x0F, 32, BlinkPhase::Shown},
        // the other bits of VM1 play no part
        {0xF2, 2, BlinkPhase::Hidden},
        {0xF2, 8, BlinkPhase::Shown},
    };
    for (const auto& c : cases) {
        kit::ChipRegisters registers;
        registers.videoMode1 = c.videoMode1;
        EXPECT_EQ(kit::blinkPhaseOfField(registers, c.field), c.phase)
            << "VM1 " << std::hex << int(c.videoMode1) << std::dec << " field " << c.field;
    }
}

TEST(PictureBlink, FieldAtATimeFollowsTheStandardsFieldRate)
{
    struct Case {
        kit::VideoStandard standard;
        std::chrono::milliseconds time;
        long long field;
    };
    // PAL has 50 fields a second and NTSC 60000/1001, rounded down: 1000 ms give 59.94, thus 59,
    // and 1001 ms give 60 exactly. A day is 86400000 ms, and 50 times that no longer fits 32 bits.
    const Case cases[] = {
        {kit::VideoStandard::PAL, 0ms, 0},
        {kit::VideoStandard::PAL, 19ms, 0},
        {kit::VideoStandard::PAL, 20ms, 1},
        {kit::VideoStandard::PAL, 1000ms, 50},
        {kit::VideoStandard::NTSC, 16ms, 0},
        {kit::VideoStandard::NTSC, 17ms, 1},
        {kit::VideoStandard::NTSC, 1000ms, 59},
        {kit::VideoStandard::NTSC, 1001ms, 60},
        {kit::VideoStandard::PAL, 24h, 24LL * 3600 * 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kit::fieldAt(c.standard, c.time), c.field) << c.time.count() << " ms";
}

}  // namespace

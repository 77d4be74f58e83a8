/*
 * Measures simulated echoes with getCM() and checks the distance returned, the order of the GPIO
 * calls and the time a measurement may take. The simulation is one shared state behind free
 * functions, so SetUp() resets it before it calls setup(). A test then chooses the echo and, where
 * the clock matters, the value of micros(), and both have to be in place before getCM() runs. The
 * count is an unsigned int that wraps to 0, and several cases place that wrap at a chosen moment
 * of the measurement.
 */
#include "distancetest/distancetest.h"
#include "distancetest/simulated_range_finder.h"

#include <gtest/gtest.h>
#include "distancetest/wiringPi.h"

#include <string>
#include <vector>

namespace {

namespace sim = simulated_range_finder;

// 30 ms low, the 20 us trigger pulse, then each echo wait at most its bound (plus one read).
constexpr unsigned int LONGEST_MEASUREMENT_US = 30000 + 20 + 2 * (ECHO_WAIT_LIMIT_US + 1);

class DistancetestMeasurement : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::reset();
        ASSERT_TRUE(setup());
    }

    // micros() when getCM starts such that the echo rises `beforeWrap` us before the count wraps.
    static unsigned int startForEchoBeforeWrap(int beforeWrap)
    {
        // A trial measurement from 0 gives the delay from the start to the rising echo, so a pulse
        // echo must already be set. Unsigned arithmetic does the rest: for `beforeWrap` 1 and a
        // delay d the start is 4294967295 - d, and the echo rises at 4294967295, one microsecond
        // before 0. For -400 it rises at 400, after the wrap.
        sim::setMicros(0);
        getCM();
        const unsigned int echoDelay = sim::lastEcho()->startMicros;
        return static_cast<unsigned int>(-beforeWrap) - echoDelay;
    }
};

struct WidthCase {
    unsigned int widthUs;
    int expected;
};

TEST_F(DistancetestMeasurement, EchoWidthBecomesWholeCentimetres)
{
    // One centimetre is 58.82 us of echo, and the fraction is cut off: 1176 / 58.82 is 19.99 and
    // gives 19, 1177 / 58.82 is 20.01 and gives 20.
    const std::vector<WidthCase> cases = {
        {1176, 19},  // 19.99, truncated
        {1177, 20},
        {1000, 17},
        {58, 0},  // shorter than one centimetre
        {1, 0},
        {59, 1},
        {23528, 400},  // the range finder's farthest reach
        {ECHO_WAIT_LIMIT_US - 1, static_cast<int>((ECHO_WAIT_LIMIT_US - 1) / 58.82)},
        {38000, NO_ECHO},  // longer than the bound: nothing in range
        {0, NO_ECHO},      // a pulse of no width is no echo
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE("echo of " + std::to_string(c.widthUs) + " us");
        sim::setEcho({EchoKind::Pulse, c.widthUs});
        EXPECT_EQ(getCM(), c.expected);
    }
}

struct WrapCase {
    const char* name;
    unsigned int widthUs;
    int echoBeforeWrapUs;  // negative: the count wraps while the echo is awaited
    int expected;
    bool echoStraddlesWrap;
};

TEST_F(DistancetestMeasurement, WrapOfTheMicrosecondCountChangesNothing)
{
    const std::vector<WrapCase> cases = {
        {"wrap just after the echo rises", 1177, 1, 20, true},
        {"wrap in the middle of the echo", 1177, 600, 20, true},
        {"wrap just before the echo falls", 1176, 1175, 19, true},
        {"echo rises exactly at the wrap", 1177, 0, 20, false},
        {"wrap while the echo is awaited", 1177, -400, 20, false},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::setEcho({EchoKind::Pulse, c.widthUs});
        // The trial measurement inside the argument runs first and moves the clock, and
        // setMicros() then puts it at the wanted start.
        sim::setMicros(startForEchoBeforeWrap(c.echoBeforeWrapUs));
        EXPECT_EQ(getCM(), c.expected);
        const auto echo = sim::lastEcho();
        ASSERT_TRUE(echo.has_value());
        // An echo across the wrap ends at a smaller count than it started: 1177 us from 600 us
        // before the wrap ends at 577. This proves that the case really put the wrap where its
        // name says.
        EXPECT_EQ(echo->endMicros < echo->startMicros, c.echoStraddlesWrap);
    }
}

TEST_F(DistancetestMeasurement, TriggerPulseAndPinModesComeInOrder)
{
    // SetUp() has already called setup() once, so the simulation is reset and the recording starts
    // before a second call. Pin 5 stays an output (1) until the 20 us pulse is over and becomes
    // the input (0) last.
    sim::reset();
    sim::recordCalls();
    ASSERT_TRUE(setup());
    getCM();
    const std::vector<std::string> expected = {
        "wiringPiSetup()",       "pinMode(5, 1)",      "digitalWrite(5, 0)", "delay(30)",
        "pinMode(5, 1)",         "digitalWrite(5, 0)", "delay(30)",          "digitalWrite(5, 1)",
        "delayMicroseconds(20)", "digitalWrite(5, 0)", "pinMode(5, 0)",
    };
    EXPECT_EQ(sim::calls(), expected);
}

struct LostEchoCase {
    const char* name;
    Echo echo;
    unsigned int startMicros;
};

TEST_F(DistancetestMeasurement, LostEchoEndsInBoundedTimeWithNoEcho)
{
    // From 0xFFFFFFFF - 40000 the count wraps after 40001 us. The low time and the pulse take
    // 30020 us, so the wrap falls into the waiting for the echo.
    const std::vector<LostEchoCase> cases = {
        {"silent range finder", {EchoKind::None, 0}, 0},
        {"echo that never ends", {EchoKind::Endless, 0}, 0},
        {"echo that never ends, across the wrap", {EchoKind::Endless, 0}, 0xFFFFFFFFu - 40000},
        {"silent, across the wrap", {EchoKind::None, 0}, 0xFFFFFFFFu - 40000},
    };
    for (const LostEchoCase& c : cases) {
        SCOPED_TRACE(c.name);
        sim::setEcho(c.echo);
        sim::setMicros(c.startMicros);
        // Repeated without a new setup(), so a lost echo may not spoil or lengthen the next
        // measurement.
        for (int measurement = 0; measurement < 3; ++measurement) {
            const unsigned int before = micros();
            EXPECT_EQ(getCM(), NO_ECHO);
            // The unsigned difference stays right when the count wraps between the two readings.
            EXPECT_LE(micros() - before, LONGEST_MEASUREMENT_US);
        }
    }
}

TEST_F(DistancetestMeasurement, EchoAfterALostOneIsMeasuredAgain)
{
    sim::setEcho({EchoKind::None, 0});
    EXPECT_EQ(getCM(), NO_ECHO);
    sim::setEcho({EchoKind::Pulse, 1177});
    EXPECT_EQ(getCM(), 20);
}

}  // namespace

/*
 * Sleeps to just past a steady-clock deadline and loops, so an early wake cannot shorten the wait.
 */
#include "kit/link/busy_wait.h"

#include <chrono>
#include <thread>

namespace kit {

void BusyWait(int milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (Clock::now() <= end)
        std::this_thread::sleep_until(end + std::chrono::microseconds(100));
}

}  // namespace kit

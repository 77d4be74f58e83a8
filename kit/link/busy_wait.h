#pragma once

namespace krt {

// Blocks the calling thread until more than the given number of milliseconds have passed.
void BusyWait(int milliseconds);

}  // namespace krt

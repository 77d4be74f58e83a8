#pragma once

namespace kit {

// Blocks the calling thread until more than the given number of milliseconds have passed.
void BusyWait(int milliseconds);

}  // namespace kit

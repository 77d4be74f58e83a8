#pragma once

#include "kitsim/chip_model.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace kitsim {

// The chip's states handed from the line to a writer thread: only the newest one waits, so a
// slow writer skips states rather than holding up the line.
class NewestState {
public:
    // Hands over a state, replacing one not yet taken.
    void put(const ChipState& state);
    // The state to write next, waiting for one; nothing once ended and every state is taken.
    std::optional<ChipState> next();
    // No state comes any more; the one waiting is still taken.
    void end();

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<ChipState> pending;
    bool ending = false;
};

}  // namespace kitsim

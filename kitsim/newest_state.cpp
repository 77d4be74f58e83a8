/*
 * Holds at most one waiting state under a mutex, which put() overwrites and next() moves out.
 */
#include "kitsim/newest_state.h"

namespace kitsim {

void NewestState::put(const ChipState& state)
{
    {
        std::lock_guard lock(mutex);
        pending = state;
    }
    changed.notify_one();
}

std::optional<ChipState> NewestState::next()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return pending || ending; });
    std::optional<ChipState> state;
    // The swap empties pending, so the next call waits again.
    state.swap(pending);
    return state;
}

void NewestState::end()
{
    {
        std::lock_guard lock(mutex);
        ending = true;
    }
    changed.notify_one();
}

}  // namespace kitsim

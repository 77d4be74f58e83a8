#pragma once

#include <mutex>

namespace pykit {

// The readers tell their messages to the process's one set of dialogs, which krt2910ctl's file
// messages take over while they live: one thread at a time may hold them. Taken only without the
// GIL, so that a thread holding it can always get the GIL back.
std::mutex& FileMessagesLock();

}  // namespace pykit

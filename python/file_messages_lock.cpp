/*
 * Gives every caller the same mutex, made on the first call even when threads race for it.
 */
#include "file_messages_lock.h"

namespace pykit {

std::mutex& FileMessagesLock()
{
    static std::mutex lock;
    return lock;
}

}  // namespace pykit

#pragma once

namespace kit {

// Stops the program after printing the failed condition, the source unit and the line.
[[noreturn]] void failPrecondition(const char* condition, const char* file, int line);

}  // namespace kit

// A programming error, not a run-time failure: the program stops when the condition does not hold.
#define LINK_REQUIRE(condition)                                                                                        \
    ((condition) ? static_cast<void>(0) : ::kit::failPrecondition(#condition, __FILE__, __LINE__))

#pragma once

namespace krt {

// Stops the program after printing the failed condition, the source unit and the line.
[[noreturn]] void FailPrecondition(const char* condition, const char* file, int line);

}  // namespace krt

// A programming error, not a run-time failure: the program stops when the condition does not hold.
#define LINK_REQUIRE(condition)                                                                                        \
    ((condition) ? static_cast<void>(0) : ::krt::FailPrecondition(#condition, __FILE__, __LINE__))

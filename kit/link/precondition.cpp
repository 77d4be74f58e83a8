/*
 * Reports a condition that LINK_REQUIRE found false on stderr, with the bare name of the source
 * file, then aborts.
 */
#include "kit/link/precondition.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kit {

void failPrecondition(const char* condition, const char* file, int line)
{
    const char* slash = std::strrchr(file, '/');
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", condition, slash ? slash + 1 : file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace kit

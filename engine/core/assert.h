// SKIJUMP_ASSERT(condition): states an invariant that only a programmer error can break, in the
// style of Box2D's b2Assert. Where SKIJUMP_ASSERTS is defined (the Checked build of the tests and
// CI, and Debug) a false condition prints itself with its file and line to stderr and aborts; in
// Release it compiles to nothing and the condition is not evaluated. Not for what files, servers
// or players send: that keeps its messages and fallbacks.
#pragma once

#if defined(SKIJUMP_ASSERTS)

#include <cstdio>
#include <cstdlib>

namespace assertion {
[[noreturn]] inline void Fail(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}
}  // namespace assertion

#define SKIJUMP_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::assertion::Fail(#condition, __FILE__, __LINE__))

#else

// Unevaluated, so that the condition still has to compile and its names count as used.
#define SKIJUMP_ASSERT(condition) static_cast<void>(sizeof(!(condition)))

#endif

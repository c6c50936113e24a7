// AssertDeathTest: the fixture of the engine modules' death tests, each of which checks that an
// assertion (engine/core/assert.h) stops a programmer's mistake at a module's boundary. They run
// where assertions are on (the Checked build of the tests, and Debug) and are skipped elsewhere.
// Each death happens in a fresh run of the test binary ("threadsafe"), so that no thread or state
// of the parent is copied into it. Fixtures that derive from another fixture call
// PrepareDeathTest from their SetUp; tables of mistakes use Mistake, or DeathCase
// with AssertDeathCaseTest for a test each.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

inline void PrepareDeathTest() {
#if !defined(SKIJUMP_ASSERTS)
    GTEST_SKIP() << "assertions are off in this build";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}

class AssertDeathTest : public testing::Test {
protected:
    void SetUp() override { PrepareDeathTest(); }
};

// One mistake of a table that a test walks: what it is, the call that makes it (which may use the
// test's locals) and the failure it stops with.
struct Mistake {
    const char* what;
    std::function<void()> make;
    const char* failure;
};

// One mistake of a table of tests: the test's name, the call that makes it and the failure it stops with.
struct DeathCase {
    const char* name;
    void (*call)();
    const char* message;
};

class AssertDeathCaseTest : public testing::TestWithParam<DeathCase> {
protected:
    void SetUp() override { PrepareDeathTest(); }
};

inline std::string DeathCaseName(const testing::TestParamInfo<DeathCase>& deathCase) { return deathCase.param.name; }

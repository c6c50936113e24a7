// AssertDeathTest: the fixture of the engine modules' death tests, each of which checks that an
// assertion (engine/core/assert.h) stops a programmer's mistake at a module's boundary. They run
// where assertions are on (the Checked build of the tests, and Debug) and are skipped elsewhere.
// Each death happens in a fresh run of the test binary ("threadsafe"), so that no thread or state
// of the parent is copied into it.
#pragma once

#include <gtest/gtest.h>

class AssertDeathTest : public testing::Test {
protected:
    void SetUp() override {
#if !defined(SKIJUMP_ASSERTS)
        GTEST_SKIP() << "assertions are off in this build";
#endif
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

/*
 * A raised SIGSEGV must write a stack naming tests_app and still kill the process.
 */
#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(CrashReportDeathTest, ABadAccessPrintsTheStackAndStillEndsTheProcess) {
    EXPECT_EXIT(std::raise(SIGSEGV), ::testing::KilledBySignal(SIGSEGV),
                "SIGSEGV, the stack of the thread it struck:\n.*tests_app");
}

}  // namespace

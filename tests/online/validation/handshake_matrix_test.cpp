// The handshake matrix: each of the server's answers (its version, ban and clock rules, a missing
// script, an empty body, a broken marker or key, a failing probe, a reply slower than the client
// waits) reaches its outcome on the validation window, with the table's picture, texts and
// buttons: after two silent retries and 2 s after the third reply, except the time-out and the
// server error, which show at once after the first attempt. At 60 frames a second and on a slow,
// uneven device.
#include "engine/ui/ui_image.h"
#include "tests/online/validation/validation_window_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace {

using E = ValidationManager::ERROR;
using LocalServer::HandshakeFault;
namespace Scripts = LocalServer::Scripts;

// One row pairs a way for the server to answer with the screen expected from it. Rows that pass
// have null texts and no buttons, because the window is gone by then and the test returns before
// reading them. The name becomes part of the test's name, so it must be unique and made of letters
// and digits.
struct MatrixCase {
    std::string name;
    std::function<void(LocalServer::TestServer&)> serve;
    int outcome;
    int attempts;
    const char* sprite;
    const char* title;
    const char* description;
    std::set<int> buttons;
    bool skipUpdates = false;
    bool late = false;
};

// The build rules all use 41, which lies above the client's build, and differ only in which limit
// is missed: the minimum bans, the required one demands an update and the latest one offers it.
// Skipping updates turns the last into a pass on the first attempt.
const MatrixCase Cases[] = {
    {"BannedVersion",
     [](LocalServer::TestServer& s) { s.SetHandshakeRules({.minBuild = 41}); },
     E::BANNED_VERSION,
     3,
     "Start/cancel (1)",
     "BANNED",
     "THIS VERSION IS BANNED. PLEASE UPDATE THE GAME.",
     {2, 3}},
    {"UpdateNeeded",
     [](LocalServer::TestServer& s) { s.SetHandshakeRules({.requiredBuild = 41}); },
     E::UPDATE_NEEDED,
     3,
     "Start/padlock",
     "OLD VERSION",
     "THERE IS NEW APP VERSION IN STORE. PLEASE UPDATE THE GAME.",
     {2, 3}},
    {"UpdateAvailable",
     [](LocalServer::TestServer& s) { s.SetHandshakeRules({.latestBuild = 41}); },
     E::UPDATE_AVAILABLE,
     3,
     "Start/padlock",
     "OLD VERSION",
     "THERE IS NEW APP VERSION IN STORE. DO YOU WANT TO UPDATE?",
     {3, 4}},
    {"UpdateAvailableSkipped",
     [](LocalServer::TestServer& s) { s.SetHandshakeRules({.latestBuild = 41}); },
     E::PASSED,
     1,
     nullptr,
     nullptr,
     nullptr,
     {},
     true},
    {"PlayerBanned",
     [](LocalServer::TestServer& s) {
         // Both ids match the player's here, so the ban flag alone causes the outcome. The next
         // row has no flag but another device's id, and must end on the same screen.
         s.PutAccount({.uid = ValidationWindowTest::Uid, .did = ValidationWindowTest::Did, .banPlayer = true});
     },
     E::PLAYER_BANNED,
     3,
     "Start/cancel",
     "BANNED",
     "YOUR ACCOUNT IS BANNED.",
     {1, 2}},
    {"AnotherDevicesAccount",
     [](LocalServer::TestServer& s) { s.PutAccount({.uid = ValidationWindowTest::Uid, .did = "dev8"}); },
     E::PLAYER_BANNED,
     3,
     "Start/cancel",
     "BANNED",
     "YOUR ACCOUNT IS BANNED.",
     {1, 2}},
    {"TimeMismatch",
     [](LocalServer::TestServer& s) { s.Clock().Advance(15 * 60); },
     E::TIME_MISMATCH,
     3,
     "Start/clock",
     "TIME MISMATCH",
     "YOUR TIME DOES NOT MATCH SERVER TIME. PLEASE CHANGE IT IN SYSTEM SETTINGS.",
     {1, 2}},
    {"NotFound",
     [](LocalServer::TestServer& s) { s.SetStatus(Scripts::Validation, 404); },
     E::SERVER_DOES_NOT_RESPOND,
     3,
     "Start/lightning",
     "SERVER NOT RESPONDING",
     "LOOKS LIKE SERVER IS DOWN. PLEASE REPORT THE ISSUE.",
     {1, 2, 3, 6}},
    {"ServerFailing",
     [](LocalServer::TestServer& s) { s.SetStatus(Scripts::Validation, 500); },
     E::SERVER_DOES_NOT_RESPOND,
     3,
     "Start/lightning",
     "SERVER NOT RESPONDING",
     "LOOKS LIKE SERVER IS DOWN. PLEASE REPORT THE ISSUE.",
     {1, 2, 3, 6}},
    {"EmptyBody",
     [](LocalServer::TestServer& s) { s.SetEmptyReply(Scripts::Validation, true); },
     E::SERVER_ERROR,
     1,
     "Start/cancel",
     "SERVER ERROR",
     "SERVER DOES NOT WORK. YOU CAN STILL PLAY OFFLINE.",
     {1, 2, 3}},
    {"WrongMarker",
     [](LocalServer::TestServer& s) { s.SetHandshakeFault(HandshakeFault::WRONG_MARKER); },
     E::VERIFICATION_ERROR_INIT,
     3,
     "Start/cancel",
     "ERROR",
     "VERIFICATION ERROR. (1)\nDOWNLOAD UPDATE/NEWEST VERSION OF GAME AND TRY AGAIN.",
     {1, 2, 3, 6}},
    {"ShortKey",
     [](LocalServer::TestServer& s) { s.SetHandshakeFault(HandshakeFault::SHORT_KEY); },
     E::KEY_NOT_SAVED,
     3,
     "Start/cancel",
     "ERROR",
     "KEY ERROR. (3)",
     {1, 2, 6}},
    {"ProbeAndServerFailing",
     [](LocalServer::TestServer& s) {
         // Both failures are needed for this outcome. A failing script with a working probe reads
         // as a server that does not respond, and a failing probe with a working script still
         // passes.
         s.SetProbeFails(true);
         s.SetStatus(Scripts::Validation, 500);
     },
     E::NO_CONNECTION,
     3,
     "Start/bar-chart",
     "NO CONNECTION",
     "IT LOOKS LIKE MOBILE NETWORK IS DISABLED. PLEASE CONNECT TO THE INTERNET TO USE APP.",
     {1, 2, 6}},
    {"ProbeFailingOnly",
     [](LocalServer::TestServer& s) { s.SetProbeFails(true); },
     E::PASSED,
     1,
     nullptr,
     nullptr,
     nullptr,
     {}},
    {"ReplyAfter35Seconds",
     [](LocalServer::TestServer& s) { s.SetReplyDelay(Scripts::Validation, std::chrono::seconds(35)); },
     E::TIMEOUT,
     1,
     "Start/bar-chart",
     "TIMEOUT",
     "IT LOOKS LIKE MOBILE NETWORK IS TOO SLOW. PLEASE CONNECT TO THE INTERNET TO USE APP.",
     {1, 2},
     false,
     true},
    {"Passed", [](LocalServer::TestServer&) {}, E::PASSED, 1, nullptr, nullptr, nullptr, {}},
};

// GoogleTest finds this overload by the type's namespace and prints the row's name on a failure;
// otherwise it would dump the struct's raw bytes.
void PrintTo(const MatrixCase& c, std::ostream* out) { *out << c.name; }

class HandshakeMatrix : public ValidationWindowTest,
                        public ::testing::WithParamInterface<std::tuple<MatrixCase, ScheduleCase>> {};

TEST_P(HandshakeMatrix, ReachesItsOutcomeWithTheTablesScreen) {
    const auto& [c, frames] = GetParam();
    // The frame schedule, the server's answer and the skip setting must be in place before
    // StartWindow, since the first attempt begins with the window.
    schedule = frames.schedule;
    lateRequests = c.late ? 1 : 0;
    c.serve(local.server);
    if (c.skipUpdates) GlobalVariables::SetSettings(SettingsType::SKIP_UPDATE_DURING_RUNTIME, 1);
    const Ref<ValidationManager> window = StartWindow();
    ASSERT_TRUE(window);

    if (c.outcome == E::PASSED) {
        // A pass closes the window, and the Ref turning false is the sign of it. Nothing may be
        // read through the Ref after that, so this branch checks the counters and the saved key
        // and returns.
        ASSERT_TRUE(RunUntil([&] { return !window; }));
        EXPECT_EQ(passes, 1);
        EXPECT_EQ(Handshakes(), c.attempts);
        EXPECT_TRUE(keys->HasProperKey());
        EXPECT_EQ(keys->LoadRawKey().size(), 32u);
        return;
    }
    // The outcome follows the last reply by its delay; the time-out follows the attempt's start.
    ASSERT_TRUE(RunUntil([&] { return c.late ? log->HasLine("VALIDATION Connect") : Replies() == c.attempts; }));
    // Game time is taken in the very frame the awaited event was seen, so the difference below
    // measures the client's own delay and not the time spent on earlier attempts.
    const double replied = Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return window->hasFinished(); }));
    const double shownAfter = Time::GameTime() - replied;
    if (c.late) {
        // The outcome can appear only on a frame, and frames are long on the slow schedule, so the
        // delay may be off by up to 0.34 seconds.
        EXPECT_NEAR(shownAfter, ValidationManager::ConnectionTimeoutSeconds, 0.34);
    } else if (c.attempts == 1) {
        // An exact zero is right here: the reply and the outcome fall in one frame, and game time
        // does not move within a frame.
        EXPECT_EQ(shownAfter, 0) << "shown in the frame of the reply";
    } else {
        EXPECT_NEAR(shownAfter, ValidationManager::OutcomeDelaySeconds, 0.34);
    }
    // Nothing more comes: no retry by itself once the outcome shows.
    RunFor(5);
    EXPECT_EQ(window->GetResult(), c.outcome);
    EXPECT_EQ(window->AttemptNumber(), c.attempts);
    if (!c.late) {
        EXPECT_EQ(Handshakes(), c.attempts);
    }
    EXPECT_EQ(ShownButtons(*window), c.buttons);
    EXPECT_EQ(TextOf(*window, "Holder/Visuals/Logo/Text"), c.title);
    EXPECT_EQ(TextOf(*window, "Holder/Visuals/Logo/Description"), c.description);
    EXPECT_EQ(Part(*window, "Holder/Visuals/Logo")->GetComponent<UiImage>()->Sprite(), c.sprite);
    EXPECT_TRUE(Part(*window, "Background")->ActiveSelf()) << "the background covers the screen behind";
    EXPECT_FALSE(Shown(Part(*window, "Holder/Animation")));
    // Button 3 carries this text when it stands beside button 1, as with {1, 2, 3, 6}. Rows such
    // as {2, 3} show it without button 1, and their text is not compared.
    if (c.buttons.count(1) && c.buttons.count(3)) {
        EXPECT_EQ(TextOf(*window, "Holder/Button3/Text"), ValidationManager::CheckForUpdate);
    }
    // The sum is zero only if neither callback ran, as both are counts.
    EXPECT_EQ(passes + failures, 0) << "a start-up window runs nothing until it passes";
}

// Every row runs once under each frame schedule. The test's name joins the row's name and the
// schedule's, because the row's alone would repeat and GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Answers, HandshakeMatrix,
                         ::testing::Combine(::testing::ValuesIn(Cases), SteadyAndSlowUneven()),
                         [](const auto& test) { return std::get<0>(test.param).name + std::get<1>(test.param).name; });

}  // namespace

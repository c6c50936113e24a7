// One validation window's life against the local test server: made only while online, numbered
// once for the run, unseen on its first attempt, reconnected by its own retry; a window that opens
// on an error; a transaction step confirmed, refused or stopped after the 9 s; the skip, play
// offline, report and store buttons; and the strict server's proof.
#include "engine/core/scene_manager.h"
#include "engine/net/http.h"
#include "engine/ui/ui_animator.h"
#include "foundation/games/service_hooks.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/startup/intro1.h"
#include "online/requests/address_table.h"
#include "online/sync/request_frame.h"
#include "tests/online/validation/validation_window_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using E = ValidationManager::ERROR;
namespace Scripts = LocalServer::Scripts;
using testing::HasSubstr;
using testing::StartsWith;

// Runs until `window` shows an outcome, the third attempt's after its delay.
#define ASSERT_OUTCOME(window, outcome)                                 \
    do {                                                                \
        ASSERT_TRUE(RunUntil([&] { return (window)->hasFinished(); })); \
        ASSERT_EQ((window)->GetResult(), outcome);                      \
    } while (false)

TEST_F(ValidationWindowTest, OfflineNoWindowIsMadeAndNothingIsSent) {
    // The flag has to be set before Create, which looks at it and returns null instead of a
    // window.
    GlobalVariables::SetOffline(true);
    EXPECT_EQ(ValidationManager::Create(), nullptr);
    RunFor(1);
    EXPECT_EQ(Handshakes(), 0);
}

// The second window is destroyed while the run goes on. Were numbers taken from the count of
// living windows, the next would be given a number already in use; instead the following ones are
// 3 and 4.
TEST_F(ValidationWindowTest, WindowNumbersNeverRepeatInARun) {
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        ValidationManager* window = StartWindow();
        names.push_back(window->GetGameObject().Name());
        if (i == 1) Destroy(&window->GetGameObject());
        Frame();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ValidationWindow1", "ValidationWindow2", "ValidationWindow3"}));
    EXPECT_EQ(StartWindow()->GetValdationNumber(), 4) << "a destroyed window's number is not given again";
}

TEST_F(ValidationWindowTest, TheFirstAttemptIsUnseenAndTheDotsShowFromTheSecond) {
    // Status 500 makes each handshake fail, so the window goes on from attempt to attempt.
    local.server.SetStatus(Scripts::Validation, 500);
    // A Ref turns false once its window is destroyed, which is how these tests see that a window
    // has gone; a plain pointer would dangle.
    const Ref<ValidationManager> window = StartWindow();
    ASSERT_TRUE(RunUntil([&] { return Handshakes() == 1; }));
    // The background is hidden by being inactive, the buttons, dots and logo by a scale of zero,
    // so the two kinds need different checks.
    EXPECT_FALSE(Part(*window, "Background")->ActiveSelf());
    EXPECT_EQ(ShownButtons(*window), std::set<int>{});
    EXPECT_FALSE(Shown(Part(*window, "Holder/Animation")));
    EXPECT_FALSE(Shown(Part(*window, "Holder/Visuals/Logo")));

    ASSERT_TRUE(RunUntil([&] { return window->AttemptNumber() == 2; }));
    GameObject* animation = Part(*window, "Holder/Animation");
    EXPECT_TRUE(Shown(animation));
    EXPECT_TRUE(animation->GetComponent<UiAnimator>()->IsInState(ValidationManager::ConnectingState));
    EXPECT_FALSE(Part(*window, "Background")->ActiveSelf()) << "the background comes with the first screen";
}

TEST_F(ValidationWindowTest, RetryReconnectsItsOwnWindowAndAPassRunsItsSuccessListOnce) {
    local.server.SetStatus(Scripts::Validation, 500);
    const Ref<ValidationManager> first = StartWindow();
    const Ref<ValidationManager> second = StartWindow();
    // StartWindow has set the START mode; this replaces it before the first frame runs.
    first->SetMode(ValidationMode::IN_GAME_REQUEST);
    second->SetMode(ValidationMode::IN_GAME_REQUEST);
    ASSERT_TRUE(RunUntil([&] { return first->hasFinished() && second->hasFinished(); }));
    EXPECT_EQ(first->GetResult(), E::SERVER_DOES_NOT_RESPOND);

    // Status 0 lifts the forced failure, so that the next handshake is answered normally.
    local.server.SetStatus(Scripts::Validation, 0);
    // This call replaces the lists given by StartWindow rather than adding to them: both success
    // lists count in `passes`, and the end value is 1.
    second->FunctionsToRunAfterValidation(
        [w = second]() -> Routine {
            // An in-game request passes only when its step reports the server's answer, so the
            // step has to call this itself.
            w->ServerResponse(ServerResponseCode::OK);
            co_return;
        },
        {[this] { ++passes; }}, {});
    Click(*second, 1);
    // The click clears the finished state at once, before another frame runs. Without that, code
    // waiting on hasFinished would take the old outcome for the new one.
    EXPECT_FALSE(second->hasFinished());
    ASSERT_TRUE(RunUntil([&] { return !second; }));
    EXPECT_EQ(passes, 1);
    // The first window stays at its third attempt with its old outcome, so a retry reaches only
    // the window whose button was clicked.
    EXPECT_EQ(first->AttemptNumber(), 3) << "the other window was not reconnected";
    EXPECT_EQ(first->GetResult(), E::SERVER_DOES_NOT_RESPOND);
}

TEST_F(ValidationWindowTest, AWindowOpenedOnAnErrorOffersPlayOfflineAndItsRetryConnects) {
    const Ref<ValidationManager> window = StartWindow();
    // Opening on the error comes before the first frame and takes the place of the handshake that
    // the window would otherwise begin with.
    window->OpenAtError(E::TIMEOUT);
    Frame();
    EXPECT_EQ(window->GetResult(), E::TIMEOUT);
    // Button 1 retries, 2 writes the report mail and 6 plays offline.
    EXPECT_EQ(ShownButtons(*window), (std::set<int>{1, 2, 6}));
    EXPECT_TRUE(Part(*window, "Background")->ActiveSelf());
    RunFor(1);
    EXPECT_EQ(Handshakes(), 0) << "no handshake before the retry";

    Click(*window, 1);
    ASSERT_TRUE(RunUntil([&] { return !window; }));
    EXPECT_EQ(Handshakes(), 1);
    EXPECT_EQ(passes, 1);
}

// A transaction step as the wallet sends one: it reports the server's answer, then ends.
ValidationManager::MainRoutine ReportingStep(Ref<ValidationManager> window, ServerResponseCode code) {
    // The captures live in the lambda and not in the coroutine's frame, and they are read after
    // the wait for a frame. The MainRoutine must therefore outlive the Routine it returned.
    return [window, code]() -> Routine {
        co_await NextFrame();
        window->ServerResponse(code);
    };
}

TEST_F(ValidationWindowTest, AConfirmedStepRunsTheSuccessListOneActionPerFrameAndAFailingOneDoesNotStopIt) {
    const Ref<ValidationManager> window = StartWindow();
    window->SetMode(ValidationMode::IN_GAME_REQUEST);
    std::vector<int64_t> frames;
    window->FunctionsToRunAfterValidation(ReportingStep(window, ServerResponseCode::OK),
                                          {[&] {
                                               // The frame is recorded before the throw, so the
                                               // failing action still leaves its entry in `frames`.
                                               frames.push_back(Time::FrameCount());
                                               throw std::runtime_error("the shop is closed");
                                           },
                                           [&] { frames.push_back(Time::FrameCount()); }},
                                          {[this] { ++failures; }});
    ASSERT_TRUE(RunUntil([&] { return !window; }));
    ASSERT_EQ(frames.size(), 2u);
    // The second action runs exactly one frame after the first, although the first one threw; the
    // exception is logged and the failure list stays untouched.
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_TRUE(log->Contains(LogLevel::ERROR, "EXCEPTION: the shop is closed"));
    EXPECT_EQ(failures, 0);
}

// The step reports ERROR after a single frame, yet the window does not act on it early: the
// failure list runs only when the confirmation wait is over.
TEST_F(ValidationWindowTest, ARefusedStepWaitsTheFullNineSecondsThenRunsTheFailureListAndGoes) {
    const Ref<ValidationManager> window = StartWindow();
    window->SetMode(ValidationMode::IN_GAME_REQUEST);
    window->FunctionsToRunAfterValidation(ReportingStep(window, ServerResponseCode::ERROR), {[this] { ++passes; }},
                                          {[this] { ++failures; }});
    // This log line marks the start of the step. Timing from the window's creation would count the
    // handshake as well.
    ASSERT_TRUE(RunUntil([&] { return log->HasLine("Run RunMain sc1"); }));
    const double started = Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return failures == 1; }));
    // The tolerance of 0.05 s is three frames at the fixture's 60 frames a second.
    EXPECT_NEAR(Time::GameTime() - started, ValidationManager::ConfirmationWaitSeconds, 0.05);
    ASSERT_TRUE(RunUntil([&] { return !window; }, 1)) << "a failed window is destroyed";
    EXPECT_EQ(passes, 0);
}

TEST_F(ValidationWindowTest, AStepStillWaitingAfterNineSecondsIsStoppedAndItsRequestCancelled) {
    // The delay is real time and far longer than the step may take, so no answer can arrive during
    // the test. The frames can run on only because the step raises lateRequests to 1; otherwise
    // the fixture would poll for up to 20 real seconds after a frame. It is raised inside the
    // step, so the handshake before it is still waited for.
    local.server.SetReplyDelay(Scripts::Messages, std::chrono::seconds(60));
    const Ref<ValidationManager> window = StartWindow();
    window->SetMode(ValidationMode::IN_GAME_REQUEST);
    bool replyHandled = false;
    window->FunctionsToRunAfterValidation(
        [this, window, &replyHandled]() -> Routine {
            // Only the step's own request stays unanswered; the frames run on past its 9 s.
            lateRequests = 1;
            Routine request =
                SendScriptRequest(AddressTable::Links().messagesURL, [window, &replyHandled](const std::string&) {
                    // Reaching this would mean that a reply was delivered to a step already
                    // stopped. The flag tells that apart from a request that merely failed.
                    replyHandled = true;
                    window->ServerResponse(ServerResponseCode::OK);
                });
            co_await request;
        },
        {[this] { ++passes; }}, {[this] { ++failures; }});
    ASSERT_TRUE(RunUntil([&] { return failures == 1; }));
    // Nothing may remain in flight, or a late reply could still report success to a window that
    // has already run its failure list.
    EXPECT_EQ(HttpClient::Find()->InFlight(), 0u) << "the step's request was cancelled";
    EXPECT_FALSE(replyHandled);
    EXPECT_EQ(passes, 0);
}

TEST_F(ValidationWindowTest, SkippingAnOfferedUpdateGoesOnAtStartUpAndDoesNothingInAGameRequest) {
    // The server's latest build is 41 against the client's 40, which offers the update without
    // demanding it.
    local.server.SetHandshakeRules({.latestBuild = BuildIndex + 1});
    const Ref<ValidationManager> inGame = StartWindow();
    inGame->SetMode(ValidationMode::IN_GAME_REQUEST);
    const Ref<ValidationManager> atStart = StartWindow();
    // The two windows run side by side, so while the first is waited for, the second is making its
    // attempts too.
    ASSERT_OUTCOME(inGame, E::UPDATE_AVAILABLE);
    ASSERT_OUTCOME(atStart, E::UPDATE_AVAILABLE);

    Click(*inGame, 4);
    Click(*atStart, 4);
    ASSERT_TRUE(RunUntil([&] { return !atStart; }));
    EXPECT_EQ(passes, 1);
    // The skip is kept as a setting and not in the window, so it also holds for windows made
    // afterwards.
    EXPECT_EQ(GlobalVariables::GetSettings(SettingsType::SKIP_UPDATE_DURING_RUNTIME), 1);
    // Ten seconds outlast the 9 s confirmation wait, so a step wrongly started by the click would
    // have run one of its lists by now.
    RunFor(10);
    EXPECT_TRUE(inGame);
    EXPECT_EQ(inGame->GetResult(), E::UPDATE_AVAILABLE);
    EXPECT_EQ(passes + failures, 1);

    // The handshakes of the rest of the run skip the update.
    const Ref<ValidationManager> later = StartWindow();
    // The server still offers build 41, and this window passes without a click because its
    // handshake carries the skip.
    ASSERT_TRUE(RunUntil([&] { return !later; }));
    // The ampersands on both sides pin the whole value, so that "skipUpdate=10" would not match.
    EXPECT_THAT(local.server.RequestLog().back().query, HasSubstr("&skipUpdate=1&"));
}

TEST_F(ValidationWindowTest, PlayingOfflineInTheStartUpSceneGoesOnToTheNextSceneWithoutEitherList) {
    // The scenes are registered with empty builders: the test needs their numbers to load and
    // compare, not their content.
    for (int scene : {ScenesNumeration::Intro1, ScenesNumeration::Intro2})
        SceneManager::Register(scene, "Scene" + std::to_string(scene), [](Scene&) {});
    // Loading a scene destroys the objects of the one before, so the canvas and the key's
    // component are carried over; the window cannot do without them.
    for (const char* kept : {ValidationManager::CanvasName, "ServerCOM"}) DontDestroyOnLoad(GameObject::Find(kept));
    SceneManager::LoadScene(ScenesNumeration::Intro1);
    Frame();
    GameObject::Create("Intro")->AddComponent<Intro1>()->SetEnabled(false);
    std::vector<bool> indicator;
    ServiceHooks::Current().setOfflineIndicator = [&indicator](bool on) { indicator.push_back(on); };
    local.server.SetStatus(Scripts::Validation, 500);

    const Ref<ValidationManager> window = StartWindow();
    ASSERT_OUTCOME(window, E::SERVER_DOES_NOT_RESPOND);
    Click(*window, 6);
    // Going offline and switching the indicator on both happen within the click; the change of
    // scene and the window's removal follow in the frames after it.
    EXPECT_TRUE(GlobalVariables::IsOffline());
    EXPECT_EQ(indicator, std::vector<bool>{true});
    RunFor(1);
    EXPECT_FALSE(window);
    EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), ScenesNumeration::Intro2);
    // Playing offline is neither a pass nor a failure, so whoever waits on one of the lists is not
    // called back.
    EXPECT_EQ(passes + failures, 0);
}

TEST_F(ValidationWindowTest, TheReportMailNamesTheOutcomeAndThePlayerAndTheStoreOpensItsPage) {
    ProfileLoaded::SJP_default.MSP.name = "Alex";
    local.server.PutAccount({.uid = Uid, .did = Did, .banPlayer = true});
    const Ref<ValidationManager> window = StartWindow();
    ASSERT_OUTCOME(window, E::PLAYER_BANNED);
    Click(*window, 2);
    const std::vector<std::string> opened = log->LinesAfter("OPEN URL ");
    ASSERT_EQ(opened.size(), 1u);
    // The outcome and the player's name are joined without a separator. The whole text is escaped
    // by the "%20" rule, since a mail program may show a "+" as it stands.
    EXPECT_THAT(opened[0],
                StartsWith("mailto:" + ManageLevel::ContactAddress() +
                           "?subject=KVR%20CONTACT%2FREPORT%20-%20PLAYER_BANNEDAlex&body=%0A%0A%0A%0A%0A%0A_"));
    EXPECT_THAT(opened[0], HasSubstr("%0AUIDR%3A%20dev7_123456_2026-12-29_07%3A40%3A00%0A%0Aver%3A%20"));
    // The system's name comes from the machine that runs the test, so this line holds on Linux
    // only.
    EXPECT_THAT(opened[0], HasSubstr("OS%3A%20Linux"));

    // The account is still banned, but the least build allowed is now 41 against 40.
    // BANNED_VERSION shows that the build is judged before the ban.
    local.server.SetHandshakeRules({.minBuild = BuildIndex + 1});
    const Ref<ValidationManager> banned = StartWindow();
    ASSERT_OUTCOME(banned, E::BANNED_VERSION);
    Click(*banned, 3);
    EXPECT_TRUE(log->Contains(ManageLevel::StorePage()));
}

class StrictValidationWindowTest : public ValidationWindowTest {
protected:
    // Static, because it is called to make the base class's argument, before any part of the
    // object has been constructed.
    static LocalServer::ServerConfig Strict() {
        LocalServer::ServerConfig config;
        config.strict = true;
        return config;
    }
    StrictValidationWindowTest() : ValidationWindowTest(Strict()) {}
    static constexpr const char* Secret = "S3cretOfTheAccountS3cretOfTheAcc";
};

TEST_F(StrictValidationWindowTest, TheAccountsSecretProvesThePlayerAndAnotherOneIsRefused) {
    ASSERT_TRUE(GlobalVariables::GetServerConfig().strictMode);
    local.server.PutAccount({.uid = Uid, .did = Did, .secret = Secret});
    // The server's account and the client's store must hold the same secret: the client makes the
    // proof from its own copy, and the server checks it against the account's.
    ServerCommunication::SaveAccountSecret(Secret);
    const Ref<ValidationManager> proven = StartWindow();
    ASSERT_TRUE(RunUntil([&] { return !proven; }));
    EXPECT_EQ(passes, 1);
    EXPECT_THAT(local.server.RequestLog().back().query, HasSubstr("&proof="));

    // Only the client's copy changes, so the next proof is well formed but made with the wrong
    // key.
    ServerCommunication::SaveAccountSecret("AnotherSecretAnotherSecretAnothe");
    const Ref<ValidationManager> refused = StartWindow();
    // The player sees the same outcome as for a ban; the actual reason stands only in the server's
    // verdict, checked next.
    ASSERT_OUTCOME(refused, E::PLAYER_BANNED);
    EXPECT_EQ(local.server.RequestLog().back().verdict, "refused:bad-proof");
    EXPECT_FALSE(keys->HasProperKey()) << "the refused handshake left no usable key";
}

}  // namespace

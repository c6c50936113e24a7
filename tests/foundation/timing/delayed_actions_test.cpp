/*
 * Steps an Engine by hand and checks on which frame, and in what order, delayed callbacks, queued
 * main-thread work and cooldown timers take effect; one further test covers the text file helpers.
 * The fixture's tests share the pattern of scheduling work, running a known number of frames and
 * then comparing counters or order lists. Their callbacks capture locals by reference, so the
 * frames that run them must pass before the test body ends. The tests outside the fixture either
 * need no engine or make their own.
 */
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_module.h"
#include "engine/ui/ui_node.h"
#include "foundation/timing/do_on_main_thread.h"
#include "foundation/timing/extensions.h"
#include "foundation/timing/timers.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class DelayedActionsTest : public ::testing::Test {
protected:
    // gtest constructs the fixture before it calls SetUp, so the engine member already exists when
    // the holder object is created.
    void SetUp() override {
        GameObject* holder = GameObject::Create(Extensions::ObjectName);
        // DelayedActionsSurviveASceneChange depends on this: the waits belong to a component of
        // this object, which has to outlive a scene load.
        DontDestroyOnLoad(holder);
        ext = holder->AddComponent<Extensions>();
    }
    // Frames run until `hit` counts, returned as the frame count at which each call happened.
    int64_t FrameNow() const { return Time::FrameCount(); }

    Engine engine;
    // Borrowed: the component belongs to the holder object, and the fixture never deletes it.
    Extensions* ext = nullptr;
};

}  // namespace

TEST_F(DelayedActionsTest, FrameDelaysRunOnTheRightFrame) {
    engine.RunFrame();
    int64_t start = FrameNow();
    struct Case {
        int frames;
        // A delay of zero or less runs inside the call, a positive one that many frames later.
        // With start at 7 the expected frames are 7, 7, 8 and 27.
        int64_t expected;
    } cases[] = {{0, start}, {-3, start}, {1, start + 1}, {20, start + 20}};
    // -1 means "has not run". The vector gets its full size first because the callbacks write to
    // it by index, each holding its own copy of i.
    std::vector<int64_t> ranAt(std::size(cases), -1);
    for (size_t i = 0; i < std::size(cases); ++i)
        ext->ActionDelayedFrame([&, i] { ranAt[i] = FrameNow(); }, cases[i].frames);
    EXPECT_EQ(ranAt[0], start);
    EXPECT_EQ(ranAt[1], start);
    EXPECT_EQ(ranAt[2], -1);
    // Five frames more than the longest delay, so an action that comes slightly late records a
    // wrong frame number instead of staying at -1.
    engine.RunFrames(25);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ranAt[i], cases[i].expected) << cases[i].frames;
}

TEST_F(DelayedActionsTest, ActionDelayedNeverRunsWithinTheCallAndFollowsTheGameClock) {
    int runs = 0;
    // Unlike ActionDelayedFrame, a zero delay here still waits for the next frame.
    ext->ActionDelayed([&] { ++runs; }, 0);
    EXPECT_EQ(runs, 0);
    engine.RunFrame();
    EXPECT_EQ(runs, 1);

    Time::SetTimeScale(0);
    ext->ActionDelayed([&] { ++runs; }, 1);
    // The wait counts scaled time, so 120 frames at scale 0 bring the one-second delay no nearer.
    engine.RunFrames(120);
    EXPECT_EQ(runs, 1);
    Time::SetTimeScale(1);
    engine.RunFrames(61);
    EXPECT_EQ(runs, 2);
}

TEST_F(DelayedActionsTest, CancelledWaitNeverRunsAndFinishedHandleIsHarmless) {
    int cancelled = 0, kept = 0;
    RoutineHandle pending = ext->ActionDelayed([&] { ++cancelled; }, 0.5f);
    RoutineHandle done = ext->ActionDelayed([&] { ++kept; }, 0.1f);
    ext->CancelAction(pending);
    // These frames have to outlast the cancelled 0.5 s wait too, or a cancel that did nothing
    // would go unnoticed.
    engine.RunFrames(60);
    ext->CancelAction(done);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(kept, 1);
}

TEST_F(DelayedActionsTest, DelayedActionsSurviveASceneChange) {
    SceneManager::Register(1, "One", nullptr);
    SceneManager::Register(2, "Two", nullptr);
    SceneManager::LoadScene(1);
    engine.RunFrame();
    int runs = 0;
    ext->ActionDelayed([&] { ++runs; }, 0.2f);
    // The change is requested while the 0.2 s wait is still pending, and the count must be exactly
    // one: neither lost nor run twice.
    SceneManager::LoadScene(2);
    engine.RunFrames(30);
    EXPECT_EQ(runs, 1);
}

TEST_F(DelayedActionsTest, ErrorsInFrameDelaysAreLoggedAndStopNothingElse) {
    LogCapture log;
    int later = 0;
    // The throwing action falls due one frame before the other, so `later` shows that the error
    // did not stop the waits still pending.
    ext->ActionDelayedFrame([] { throw std::runtime_error("boom"); }, 2);
    ext->ActionDelayedFrame([&] { ++later; }, 3);
    engine.RunFrames(4);
    const std::vector<std::string> lines = log.Lines(LogLevel::ERROR);
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // starts-with check.
    EXPECT_EQ(lines[0].rfind("ActionDelayedFrame error ", 0), 0u);
    EXPECT_NE(lines[0].find("boom"), std::string::npos);
    EXPECT_EQ(later, 1);
}

TEST_F(DelayedActionsTest, EndOfFrameBatchRunsWhatItGainsWhileRunning) {
    auto acts = std::make_shared<Extensions::ActionList>();
    std::vector<int> order;
    acts->push_back([&] {
        order.push_back(1);
        // The list grows while it is being run, so a runner that fixed its count beforehand would
        // miss the 3. Capturing acts by reference also avoids a cycle: a shared_ptr copy stored in
        // its own list would keep that list alive.
        acts->push_back([&] { order.push_back(3); });
    });
    acts->push_back([&] { order.push_back(2); });
    ext->DoAfterEndOfFrame(acts);
    EXPECT_TRUE(order.empty());
    engine.RunFrame();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

namespace {

// Adds rows to a list during the frame's updates, as a chat does when messages arrive.
class RowAdder : public Component {
public:
    UiNode content{nullptr};
    int rows = 0;
    void Update() override {
        // Counts rows down to zero, so one update adds the whole batch and later updates add
        // nothing until rows is set again.
        for (; rows > 0; --rows) content.Image("Row").Size(0, 200);
    }
};

}  // namespace

TEST_F(DelayedActionsTest, ForcedScrollLandsOnTheEndAfterTheListGrew) {
    UiModule::Get();
    UiNode canvas = UiNode::Canvas("Canvas");
    UiNode view = canvas.ScrollView("Scroll View").Size(800, 1000);
    UiNode content = view.Find("Viewport/Content");
    // Ten rows of 200 make about 2000 of content in a view 1000 high; with less than a viewful
    // there would be nothing to scroll.
    for (int i = 0; i < 10; ++i) content.Image("Row").Size(0, 200);
    ScrollRect* scroll = view.Get<ScrollRect>();
    // Lays the rows out now, so that the scroll below works with the real content height.
    Canvas::ForceUpdateCanvases();
    scroll->movementType = MovementType::CLAMPED;
    scroll->inertia = false;

    ext->ForceScroll(*scroll, false);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
    RowAdder* adder = GameObject::Create("Adder")->AddComponent<RowAdder>();
    adder->content = content;
    // Five more rows lengthen the content by about 1000 during the next frame. A position set just
    // once, before they arrive, would no longer be the end, yet 0 is still expected after that
    // frame.
    adder->rows = 5;
    engine.RunFrame();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);

    ext->ForceScroll(*scroll, true);
    engine.RunFrame();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(DelayedActionsTest, MainThreadQueueDrainsInOneFrame) {
    GameObject::Create("Queue")->AddComponent<DoOnMainThread>();
    std::vector<int> order;
    DoOnMainThread::ExecuteOnMainThread.push_back([&] {
        order.push_back(1);
        // Queued from inside a running action, and still expected to run in the same frame, after
        // the 1.
        DoOnMainThread::ExecuteOnMainThread.push_back([&] { order.push_back(2); });
    });
    engine.RunFrame();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_TRUE(DoOnMainThread::ExecuteOnMainThread.empty());

    GameObject::Find("Queue")->GetComponent<DoOnMainThread>()->RunOnMainThread([&] { order.push_back(3); });
    // RunOnMainThread only queues: the 3 must not appear before the next frame.
    EXPECT_EQ(order.size(), 2u);
    engine.RunFrame();
    EXPECT_EQ(order.back(), 3);
}

TEST(TextFiles, WriteAppendReadAndResourceLines) {
    auto folder =
        std::filesystem::temp_directory_path() / ("skijump-foundation-files-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    auto old = std::filesystem::current_path();
    // The helpers are given bare names, so the working directory decides where the files land. It
    // is put back before the folder is removed, since some platforms refuse to delete the current
    // directory.
    std::filesystem::current_path(folder);
    Extensions::WriteStringToFile("one");
    Extensions::WriteStringToFile("two", "MyFile", true);
    Extensions::WriteStringToFile("x", "Other", false, "", false);
    // Reading without a name finds both lines, so the default name for writing and reading has to
    // be MyFile.
    EXPECT_EQ(Extensions::ReadFileToStringArray(), (std::vector<std::string>{"one", "two"}));
    std::ifstream other("Other.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), "x");
    std::filesystem::current_path(old);
    std::filesystem::remove_all(folder);

    auto data = std::filesystem::temp_directory_path() /
                ("skijump-foundation-resources-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data / "Lists");
    // Mixes the line endings: \r\n counts as one break, a lone \r or \n as one each. The blank
    // line is kept, and the final newline yields an empty last entry.
    std::ofstream(data / "Lists" / "manifest.txt") << "a\r\nb\n\nc\rd\n";
    std::filesystem::path oldRoot = Resources::Root();
    Resources::SetRoot(data);
    EXPECT_EQ(Extensions::ReadResourceFileToStringArray("manifest", "Lists/"),
              (std::vector<std::string>{"a", "b", "", "c", "d", ""}));
    EXPECT_THROW(Extensions::ReadResourceFileToStringArray("missing", "Lists/"), std::runtime_error);
    Resources::SetRoot(oldRoot);
    std::filesystem::remove_all(data);
}

TEST(Timers, ExpiredUntilStartedThenForTheirDuration) {
    Engine engine;
    // A quarter second is exact in binary, so 1200 frames add up to 300 s without rounding error
    // and the boundary can be tested.
    engine.SetFrameTime(0.25f);
    Timers* timers = GameObject::Create("InternetConnectionTimer")->AddComponent<Timers>();
    ASSERT_EQ(Timers::Instance(), timers);
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(timers->IsTimerGo(static_cast<TimerType>(k)));
    EXPECT_EQ(timers->TimerLeft(TimerType::MINUTES_5), 300);

    // Reports whether the timer had expired and restarts it if so, which is why the same call
    // right afterwards gives false.
    EXPECT_TRUE(timers->IsTimerGoAndActivate(TimerType::MINUTES_5));
    EXPECT_FALSE(timers->IsTimerGoAndActivate(TimerType::MINUTES_5));
    engine.RunFrames(1200);  // exactly 300 s: not yet strictly past
    EXPECT_FALSE(timers->IsTimerGo(TimerType::MINUTES_5));
    EXPECT_FLOAT_EQ(timers->TimerLeft(TimerType::MINUTES_5), 0);
    engine.RunFrame();
    EXPECT_TRUE(timers->IsTimerGo(TimerType::MINUTES_5));
    EXPECT_EQ(Timers::timers.at(TimerType::MINUTES_5).timer, 0);
    EXPECT_TRUE(timers->IsTimerGoAndActivate(TimerType::MINUTES_5));

    timers->AcivateTimer(TimerType::KVR_CUP_RESULTS);
    Time::SetTimeScale(0);
    // Five seconds' worth of frames at scale 0 must not count. The 8 frames after them make 2 s,
    // still not past the limit, and the ninth makes 2.25 s.
    engine.RunFrames(20);
    EXPECT_FALSE(timers->IsTimerGo(TimerType::KVR_CUP_RESULTS));
    Time::SetTimeScale(1);
    engine.RunFrames(8);
    EXPECT_FALSE(timers->IsTimerGo(TimerType::KVR_CUP_RESULTS));
    engine.RunFrame();
    EXPECT_TRUE(timers->IsTimerGo(TimerType::KVR_CUP_RESULTS));

    EXPECT_EQ(Timers::GetTime(static_cast<TimerType>(42)), 900);
}

TEST(Timers, ALaterCopyDestroysItselfAndTheFirstKeepsRunning) {
    Engine engine;
    SceneManager::Register(1, "One", nullptr);
    Timers* first = GameObject::Create("InternetConnectionTimer")->AddComponent<Timers>();
    first->AcivateTimer(TimerType::SECONDS_30);
    SceneManager::LoadScene(1);
    engine.RunFrame();
    GameObject* copy = GameObject::Create("InternetConnectionTimer");
    copy->AddComponent<Timers>();
    engine.RunFrame();
    EXPECT_EQ(Timers::Instance(), first);
    EXPECT_EQ(GameObject::FindObjectsOfType<Timers>().size(), 1u);
    // A timer that was never started reads as expired, so false here shows that the copy did not
    // wipe the running one.
    EXPECT_FALSE(first->IsTimerGo(TimerType::SECONDS_30));
}

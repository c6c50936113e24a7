/*
 * Runs engines with a set frame time and checks when phases, fixed steps, timed calls and
 * coroutine waits take place. In the order tests, components and modules push a name to one shared
 * trace as the engine calls them; the test clears it, runs a frame and compares the whole list, so
 * a missing, extra or misplaced call fails. Others count calls or read Time. As the clock moves by
 * the set amount and not by real time, results can be worked out by hand. The last test covers
 * module lookup.
 */
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Shared by every test here and not emptied by the engine, so it has to be cleared before each
// stretch that is compared.
std::vector<std::string> trace;

class Recorder : public Component {
public:
    void Awake() override { trace.push_back("Awake"); }
    void OnEnable() override { trace.push_back("OnEnable"); }
    // Sets up one call of each delayed kind from within the first frame, so the trace shows where
    // in that frame they come due.
    void Start() override {
        trace.push_back("Start");
        Invoke("timed", 0.0f, [] { trace.push_back("Invoke"); });
        StartCoroutine(EndOfFrame());
        StartCoroutine(NextFrameRoutine());
    }
    void FixedUpdate() override { trace.push_back("FixedUpdate"); }
    void Update() override { trace.push_back("Update"); }
    void LateUpdate() override { trace.push_back("LateUpdate"); }
    void OnDisable() override { trace.push_back("OnDisable"); }
    void OnDestroy() override { trace.push_back("OnDestroy"); }

    Routine EndOfFrame() {
        // Nothing is recorded before the wait, so starting this routine leaves no entry; its only
        // one comes at the end of the frame.
        co_await WaitForEndOfFrame{};
        trace.push_back("EndOfFrame");
    }
    Routine NextFrameRoutine() {
        // A routine runs up to its first wait inside StartCoroutine, which puts this entry right
        // after Start and before FixedUpdate.
        trace.push_back("RoutineStart");
        co_await NextFrame{};
        trace.push_back("RoutineResumed");
    }
};

// A module's hooks, as the HTTP client's poll and the renderer take them.
class ModuleRecorder : public EngineModule {
public:
    void BeginFrame() override { trace.push_back("BeginFrame"); }
    void FixedStep() override { trace.push_back("FixedStep"); }
    void EndFrame() override { trace.push_back("EndFrame"); }
};

TEST(FrameOrder, PhasesRunInTheDocumentedOrder) {
    // The frame time equals the fixed step of 0.02 s, so each frame runs exactly one FixedUpdate.
    Engine engine({.headless = true, .frameTime = 0.02f});
    engine.AddModule<ModuleRecorder>();
    trace.clear();
    GameObject* object = GameObject::Create("Recorder");
    object->AddComponent<Recorder>();
    // Both are called inside AddComponent, before any frame runs; Start waits for the next frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"Awake", "OnEnable"}));

    trace.clear();
    engine.RunFrame();
    // A call due now that was registered before this frame's timed calls runs in this frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"BeginFrame", "Start", "RoutineStart", "FixedUpdate", "FixedStep",
                                               "Update", "Invoke", "LateUpdate", "EndOfFrame", "EndFrame"}));

    trace.clear();
    engine.RunFrame();
    // Start, the timed call and the end-of-frame routine were due once and don't come back. The
    // other routine resumes between Update and LateUpdate.
    EXPECT_EQ(trace, (std::vector<std::string>{"BeginFrame", "FixedUpdate", "FixedStep", "Update", "RoutineResumed",
                                               "LateUpdate", "EndFrame"}));

    trace.clear();
    Destroy(object);
    EXPECT_TRUE(trace.empty());
    // A destroyed component gets no more updates, only its farewell at the end of the frame.
    engine.RunFrame();
    // The module's hooks go on as before, FixedStep included, though no component is left to
    // update.
    EXPECT_EQ(trace, (std::vector<std::string>{"BeginFrame", "FixedStep", "OnDisable", "OnDestroy", "EndFrame"}));
}

// Ends a wait in its BeginFrame, as the HTTP client's poll ends a request whose reply came.
class Poller : public EngineModule {
public:
    int64_t replyFrame = 0;
    bool replied = false;
    // Once true it stays true, so the wait finds it set whenever it looks later in the frame.
    void BeginFrame() override { replied = replied || Time::FrameCount() == replyFrame; }
};

class ReplyWaiter : public Component {
public:
    int64_t resumedInFrame = 0;
    Routine AwaitReply(const Poller* poller) {
        co_await WaitUntil([poller] { return poller->replied; });
        resumedInFrame = Time::FrameCount();
    }
};

TEST(FrameOrder, AWaitThatAModulesBeginFrameEndsResumesInThatSameFrame) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    auto* poller = engine.AddModule<Poller>();
    // A frame more than this is run, so a routine resumed too late would record 5 and fail instead
    // of never resuming.
    poller->replyFrame = 4;
    auto* waiter = GameObject::Create("Waiter")->AddComponent<ReplyWaiter>();
    waiter->StartCoroutine(waiter->AwaitReply(poller));
    engine.RunFrames(5);
    EXPECT_EQ(waiter->resumedInFrame, 4);
}

class LateNamer : public Component {
public:
    explicit LateNamer(std::string n, bool last = false) : name(std::move(n)) {
        // Asked for in the constructor, so it holds before the component's first LateUpdate.
        if (last) RunLateUpdateLast();
    }
    void LateUpdate() override { trace.push_back(name); }
    std::string name;
};

TEST(FrameOrder, AComponentAskingToRunLastHasItsLateUpdateAfterEveryOther) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    // Added first, so registration order alone would put it at the front of the trace.
    GameObject::Create("Camera")->AddComponent<LateNamer>("camera", true);
    GameObject::Create("Skin")->AddComponent<LateNamer>("skin");
    GameObject::Create("Flag")->AddComponent<LateNamer>("flag");
    trace.clear();
    engine.RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"skin", "flag", "camera"}));
}

// Takes part in Start, Update and LateUpdate only, and can act on others from its Update.
class PhaseNamer : public Component {
public:
    explicit PhaseNamer(std::string n) : name(std::move(n)) {}
    void Start() override { trace.push_back(name + ".Start"); }
    void Update() override {
        trace.push_back(name + ".Update");
        // The action is taken out before it is called, so it runs in a single frame and not in the
        // ones after.
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void LateUpdate() override { trace.push_back(name + ".Late"); }
    std::string name;
    std::function<void()> onUpdate;
};

// Leaves every frame hook out, so the frame walks soon pass it by.
class Idle : public Component {};

TEST(FrameOrder, WalksKeepRegistrationOrderThroughChangesMadeDuringAFrame) {
    Engine engine({.headless = true, .frameTime = 0.02f});
    auto named = [](const std::string& name, bool active = true) {
        GameObject* object = GameObject::Create(name);
        // Switched off before the component is added, an inactive object gets no Start until it is
        // activated.
        object->SetActive(active);
        // Puts a component without hooks between the recorded ones, so the walks have to pass it
        // by without upsetting the order of the rest.
        object->AddComponent<Idle>();
        return object->AddComponent<PhaseNamer>(name);
    };
    PhaseNamer* a = named("a");
    PhaseNamer* b = named("b");
    PhaseNamer* c = named("c");
    PhaseNamer* late = named("late", false);
    trace.clear();
    engine.RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update",
                                               "a.Late", "b.Late", "c.Late"}));

    // A component added during Update waits for its Start until the next frame; one destroyed or
    // disabled during Update is not called again in that frame.
    a->onUpdate = [&] {
        named("added");
        // c and b both stand behind a in the walk that is under way, so their Update must be
        // skipped in this frame as well as their LateUpdate.
        Destroy(&c->GetGameObject());
        b->SetEnabled(false);
    };
    trace.clear();
    engine.RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Update", "a.Late"}));

    // The enabled again and the activated late comer keep their places by registration.
    b->SetEnabled(true);
    late->GetGameObject().SetActive(true);
    trace.clear();
    engine.RunFrame();
    // late was registered fourth and added fifth, so late comes first in every phase although it
    // was activated after added was made. b keeps its second place and isn't started again.
    EXPECT_EQ(trace, (std::vector<std::string>{"late.Start", "added.Start", "a.Update", "b.Update", "late.Update",
                                               "added.Update", "a.Late", "b.Late", "late.Late", "added.Late"}));
}

class StepCounter : public Component {
public:
    int fixed = 0;
    int updates = 0;
    void FixedUpdate() override {
        ++fixed;
        // Inside a fixed step the delta is the step's length, whatever the frame time or time
        // scale of the case.
        EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
    }
    void Update() override { ++updates; }
};

// One row of the table below: the settings to run with and the results to expect. The fixed steps
// are the whole steps of 0.02 s that fit into the game time.
struct ScaleCase {
    float timeScale;
    float frameTime;
    int frames;
    int expectedFixedSteps;
    double expectedGameTime;
};
// GoogleTest finds this overload by its name and uses it to describe a failing case.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << "time scale " << c.timeScale << ", " << c.frames << " frames of " << c.frameTime << " s";
}

class TimeScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TimeScaleTest, FixedStepsFollowScaledTime) {
    const ScaleCase& c = GetParam();
    Engine engine({.headless = true, .frameTime = c.frameTime});
    auto* counter = GameObject::Create("Counter")->AddComponent<StepCounter>();
    Time::SetTimeScale(c.timeScale);
    engine.RunFrames(c.frames);
    EXPECT_EQ(counter->fixed, c.expectedFixedSteps);
    // Update runs once a frame at any scale, even at 0, where no fixed step runs.
    EXPECT_EQ(counter->updates, c.frames);
    EXPECT_NEAR(Time::GameTime(), c.expectedGameTime, 1e-6);
    // Not scaled, but capped per frame: a single frame of 2 s counts as 1/3 s, which holds 16
    // whole steps of 0.02 s.
    EXPECT_NEAR(Time::UnscaledTime(), std::min(c.frameTime, Clock::MaximumDeltaTime) * c.frames, 1e-6);
}

// Changes the time scale in its fixed step number `atStep` (from 1).
class ScaleSetter : public Component {
public:
    int atStep = 0;
    float scale = 1;
    int fixed = 0;
    void FixedUpdate() override {
        // The count goes up before the comparison, so the scale changes within step atStep itself
        // and the steps after it feel it.
        if (++fixed == atStep) Time::SetTimeScale(scale);
    }
};

// A long frame of 0.1 s owes five steps; a scale set in one of them governs the rest.
TEST(Clock, ATimeScaleSetInAFixedStepGovernsTheStepsTheFrameStillOwes) {
    struct Case {
        int atStep;
        float scale;
        int stepsInTheFrame;
    };
    // Stopped in step 2: the three owed steps go. Halved in step 1: 0.08 s owed become 0.04 s.
    for (const Case c : {Case{2, 0.0f, 2}, Case{1, 0.5f, 3}, Case{3, 1.0f, 5}}) {
        Engine engine({.headless = true, .frameTime = 0.1f});
        auto* setter = GameObject::Create("Setter")->AddComponent<ScaleSetter>();
        setter->atStep = c.atStep;
        setter->scale = c.scale;
        engine.RunFrame();
        // Halved in step 1, the 0.04 s left make two more steps, 3 in all. The last case sets the
        // scale that already holds, so all five run.
        EXPECT_EQ(setter->fixed, c.stepsInTheFrame) << c.atStep << " " << c.scale;
        Time::SetTimeScale(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Clock, TimeScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 0.02f, 50, 50, 1.0}, ScaleCase{0.2f, 0.02f, 50, 10, 0.2},
                                           ScaleCase{0.0f, 0.02f, 50, 0, 0.0},
                                           // A long frame runs several fixed steps to catch up.
                                           ScaleCase{1.0f, 0.1f, 3, 15, 0.3},
                                           // A stall longer than the cap counts as the cap.
                                           ScaleCase{1.0f, 2.0f, 1, 16, 1.0 / 3.0}));

TEST(TimedCalls, DelayRepeatCancelAndIsInvoking) {
    Engine engine({.headless = true, .frameTime = 0.1f});
    auto* host = GameObject::Create("Host")->AddComponent<StepCounter>();
    int once = 0, repeated = 0;
    // Falls between two frames, so it runs in the first frame at or after its time, the one at 0.3
    // s.
    host->Invoke("Once", 0.25f, [&] { ++once; });
    host->InvokeRepeating("Tick", 0.1f, 0.2f, [&] { ++repeated; });
    EXPECT_TRUE(host->IsInvoking("Once"));
    engine.RunFrames(2);  // t = 0.2
    EXPECT_EQ(once, 0);
    engine.RunFrame();  // t = 0.3
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(host->IsInvoking("Once"));
    EXPECT_EQ(repeated, 2);  // at 0.1 and 0.3
    host->CancelInvoke("Tick");
    // Takes the time to 0.8 s. Without the cancel, the repeat would have come again at 0.5 and 0.7
    // s.
    engine.RunFrames(5);
    EXPECT_EQ(repeated, 2);
    // Without a name it asks about any call still pending: the single one is spent and the repeat
    // cancelled.
    EXPECT_FALSE(host->IsInvoking());
}

TEST(TimedCalls, NamedOperationAndScaledTime) {
    Engine engine({.headless = true, .frameTime = 0.1f});
    auto* host = GameObject::Create("Host")->AddComponent<StepCounter>();
    int calls = 0;
    host->DefineOperation("Reset", [&] { ++calls; });
    // Gives no function, only the name of the operation defined above.
    host->Invoke("Reset", 0.5f);
    Time::SetTimeScale(0.0f);
    // Two seconds of frames, but the delay counts scaled time, which stands still at scale 0.
    engine.RunFrames(20);
    EXPECT_EQ(calls, 0);
    Time::SetTimeScale(1.0f);
    // Five frames of 0.1 s complete the 0.5 s delay, none of which had passed during the stop.
    engine.RunFrames(5);
    EXPECT_EQ(calls, 1);
}

class Waiter : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;
    // Passes through each kind of wait in turn and logs after it, so the log's length tells how
    // far the routine has come.
    Routine Sequence() {
        co_await WaitForSeconds(0.5);
        log.push_back("seconds");
        co_await WaitFrames(3);
        log.push_back("frames");
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
        // Waiting on another routine holds this one until that one has ended, then goes on in the
        // same frame.
        co_await Child();
        log.push_back("after child");
    }
    Routine Child() {
        co_await WaitForSecondsRealtime(0.2);
        log.push_back("child");
    }
};

TEST(Routines, WaitsResumeWhenTheirConditionHolds) {
    Engine engine({.headless = true, .frameTime = 0.1f});
    auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(waiter->Sequence());
    engine.RunFrames(4);
    EXPECT_TRUE(waiter->log.empty());
    engine.RunFrame();  // t = 0.5
    EXPECT_EQ(waiter->log, (std::vector<std::string>{"seconds"}));
    engine.RunFrames(3);
    EXPECT_EQ(waiter->log.back(), "frames");
    // The flag is still false, so the routine stays at its third wait however many frames pass.
    engine.RunFrames(10);
    EXPECT_EQ(waiter->log.size(), 2u);
    waiter->flag = true;
    // Logs "until" and starts the child in the same frame. Its 0.2 s of real time then take the
    // two frames below.
    engine.RunFrame();
    EXPECT_EQ(waiter->log.back(), "until");
    // Real-time waits run on while scaled time stands still.
    Time::SetTimeScale(0.0f);
    engine.RunFrame();
    EXPECT_EQ(waiter->log.back(), "until");
    engine.RunFrame();
    EXPECT_EQ(waiter->log, (std::vector<std::string>{"seconds", "frames", "until", "child", "after child"}));
}

TEST(Routines, StopWithTheirComponentOrObject) {
    Engine engine({.headless = true, .frameTime = 0.1f});
    GameObject* object = GameObject::Create("Waiter");
    auto* waiter = object->AddComponent<Waiter>();
    RoutineHandle handle = waiter->StartCoroutine(waiter->Sequence());
    EXPECT_TRUE(waiter->IsRoutineRunning(handle));
    // Ends the routine for good rather than pausing it, which is why a new one is started after
    // the object is active again.
    object->SetActive(false);
    EXPECT_FALSE(waiter->IsRoutineRunning(handle));
    object->SetActive(true);
    waiter->StartCoroutine(waiter->Sequence());
    // Removes the component alone. Once the frames have run, waiter must not be used any more, so
    // the object is asked instead.
    Destroy(waiter);
    engine.RunFrames(10);
    EXPECT_EQ(object->GetComponent<Waiter>(), nullptr);
}

// Both stages below derive from this one, so a lookup by this type can be answered by either, and
// the order of the modules decides.
class Stage : public EngineModule {};
class LateStage : public Stage {};
class EarlyStage : public Stage {};
class Unused : public EngineModule {};

// Lookups are remembered, but a module added later (or ahead of another) is still found first.
TEST(EngineModules, ALookupFindsTheFirstModuleOfItsTypeAfterEveryAddition) {
    Engine engine;
    // Asked before there is anything to find, so a remembered "none" must not outlast the addition
    // that follows.
    EXPECT_EQ(engine.GetModule<Stage>(), nullptr);
    auto* late = engine.AddModule<LateStage>();
    EXPECT_EQ(engine.GetModule<Stage>(), late);
    // Goes in ahead of the module that the last lookup returned, so that answer has to be given up
    // too.
    auto* early = engine.AddModuleBefore<EarlyStage, LateStage>();
    EXPECT_EQ(engine.GetModule<Stage>(), early);
    EXPECT_EQ(engine.GetModule<LateStage>(), late);
    EXPECT_EQ(engine.GetModule<Unused>(), nullptr);
}

}  // namespace

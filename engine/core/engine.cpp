/*
 * Keeps the one running engine and drives its frames: the clock moves first, then the modules and
 * the world take turns. Modules run in list order in each of their three hooks. A flag raised for
 * the whole frame lets an assertion catch a RunFrame called from inside a hook.
 */
#include "engine/core/engine.h"

#include "engine/core/log.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/time.h"

#include <chrono>
#include <cstdlib>

namespace {

Engine* currentEngine = nullptr;

// Holds the flag up for as long as it lives: until a frame ends, however it ends.
class Raised {
public:
    explicit Raised(bool& flag) : flag(flag) { flag = true; }
    ~Raised() { flag = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag;
};

}  // namespace

Engine::Engine(EngineOptions opts) : options(opts) {
    if (currentEngine) {
        Log::Error("A SECOND ENGINE WAS CREATED WHILE ONE RUNS");
        std::abort();
    }
    currentEngine = this;
    Clock::Active().Reset();
    startSeconds = 0;
    // With startSeconds at 0, RealNow gives the raw clock; stored here, that reading becomes the
    // zero from which later calls count.
    startSeconds = RealNow();
}

Engine::~Engine() {
    // A module going away may look up another; from here on every lookup walks the list, so
    // nothing remembered points at a module already gone.
    foundModules.clear();
    droppingModules = true;
    modules.clear();
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) {
        std::fprintf(stderr, "No engine is running: create an Engine first.\n");
        std::abort();
    }
    return *currentEngine;
}

bool Engine::Exists() { return currentEngine != nullptr; }

double Engine::RealNow() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count() - startSeconds;
}

void Engine::RunFrame() {
    SKIJUMP_ASSERT(!runningFrame);
    const Raised inFrame(runningFrame);
    Clock& clock = Clock::Active();
    if (options.headless) {
        clock.BeginFrame(options.frameTime, clock.unscaledTime + std::min(options.frameTime, Clock::MaximumDeltaTime));
    } else {
        double now = RealNow();
        clock.BeginFrame(static_cast<float>(now - clock.realtime), now);
    }

    RunModuleHook(&EngineModule::BeginFrame);
    MainThreadQueue::Drain();

    // A frame may owe no step or several: from an empty accumulator at scale 1, frames of 1/60 s
    // bring 0.0167 s, too little for a step of 0.02 s, then 0.0333 s, enough for one.
    while (clock.TakeFixedStep()) {
        clock.EnterFixedStep();
        world.RunStarts();
        world.RunFixedUpdate();
        RunModuleHook(&EngineModule::FixedStep);
        world.RunRoutines(World::RoutinePhase::FIXED_UPDATE);
        clock.LeaveFixedStep();
    }

    // Needed again here, because the frame may have run no fixed step, and a fixed step may have
    // added components.
    world.RunStarts();
    world.RunUpdate();
    world.RunInvokes();
    world.RunRoutines(World::RoutinePhase::UPDATE);
    world.RunLateUpdate();
    world.RunRoutines(World::RoutinePhase::END_OF_FRAME);
    world.RunDestruction();
    world.LoadPendingScene();

    RunModuleHook(&EngineModule::EndFrame);
}

void Engine::RunModuleHook(void (EngineModule::*hook)()) {
    // AddModule asserts on this flag, since growing the vector would invalidate the loop's
    // iterators.
    walkingModules = true;
    for (auto& m : modules) (m.get()->*hook)();
    walkingModules = false;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested; ++i) RunFrame();
}

bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // The test comes before each frame and once after the last, so a maxFrames of 0 still gives an
    // answer.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        RunFrame();
    }
    return done();
}

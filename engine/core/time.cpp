#include "engine/core/time.h"

#include "engine/core/assert.h"

#include <algorithm>

namespace {
Clock activeClock;
}

Clock& Clock::Active() { return activeClock; }

void Clock::Reset() { *this = Clock(); }

void Clock::BeginFrame(float unscaledSeconds, double realNow) {
    unscaledDeltaTime = std::min(unscaledSeconds, MaximumDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    unscaledTime += unscaledDeltaTime;
    gameTime += deltaTime;
    realtime = realNow;
    fixedAccumulator += deltaTime;
    ++frameCount;
}

bool Clock::TakeFixedStep() {
    // A small tolerance keeps 0.02 s frames at exactly one step despite float rounding.
    if (fixedAccumulator < FixedStep - 1e-6) return false;
    fixedAccumulator -= FixedStep;
    return true;
}

void Clock::EnterFixedStep() { inFixedStep = true; }
void Clock::LeaveFixedStep() { inFixedStep = false; }

float Time::DeltaTime() { return activeClock.inFixedStep ? Clock::FixedStep : activeClock.deltaTime; }
float Time::UnscaledDeltaTime() { return activeClock.unscaledDeltaTime; }
float Time::FixedDeltaTime() { return Clock::FixedStep; }
double Time::GameTime() { return activeClock.gameTime; }
double Time::UnscaledTime() { return activeClock.unscaledTime; }
double Time::RealtimeSinceStartup() { return activeClock.realtime; }
float Time::TimeScale() { return activeClock.timeScale; }
void Time::SetTimeScale(float scale) {
    SKIJUMP_ASSERT(scale >= 0);
    scale = std::max(0.0f, scale);
    // The physics still owed to this frame was counted at the old scale: time stopped in one of
    // the frame's steps stops the world at that step, not a long frame later.
    if (activeClock.inFixedStep && activeClock.timeScale > 0)
        activeClock.fixedAccumulator *= scale / activeClock.timeScale;
    activeClock.timeScale = scale;
}
int64_t Time::FrameCount() { return activeClock.frameCount; }
bool Time::InFixedStep() { return activeClock.inFixedStep; }

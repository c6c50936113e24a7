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

int Clock::TakeFixedSteps() {
    int steps = 0;
    // A small tolerance keeps 0.02 s frames at exactly one step despite float rounding.
    while (fixedAccumulator >= FixedStep - 1e-6) {
        fixedAccumulator -= FixedStep;
        ++steps;
    }
    return steps;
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
    activeClock.timeScale = std::max(0.0f, scale);
}
int64_t Time::FrameCount() { return activeClock.frameCount; }
bool Time::InFixedStep() { return activeClock.inFixedStep; }

// Time: the one virtual clock every component reads. Scaled time stops at time scale 0;
// unscaled and real time always run. Headless runs advance it by a fixed frame time.
#pragma once

#include <cstdint>

class Time {
public:
    // Seconds of the current frame, scaled (inside a fixed step: the fixed step).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    // Scaled seconds since start.
    static double GameTime();
    static double UnscaledTime();
    // Seconds since start by the wall clock (the virtual clock in headless runs).
    static double RealtimeSinceStartup();
    static float TimeScale();
    // 0 and up: 0 stops scaled time, 1 is real speed. Set inside a fixed step, it also scales
    // the steps still owed to the frame.
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    static bool InFixedStep();

private:
    friend class Engine;
    friend class Clock;
};

// The clock state behind Time; advanced only by the engine's frame loop.
class Clock {
public:
    static constexpr float FixedStep = 0.02f;
    // A frame longer than this (a stall, a breakpoint) counts as this long.
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f;

    void Reset();
    void BeginFrame(float unscaledSeconds, double realNow);
    // Takes one fixed step from the accumulator; false when less than a step is left. Taken one
    // at a time, so that a time scale set inside a step governs the steps after it.
    bool TakeFixedStep();
    void EnterFixedStep();
    void LeaveFixedStep();

    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    double realtime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;

    static Clock& Active();
};

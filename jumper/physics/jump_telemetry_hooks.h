// JumpTelemetryHooks: where the jumper reports the figures of a jump that the hill creator records
// for its test jumps: the speed at the take-off edge, the height above the ground in flight (test
// jumpers only) and the touchdown. Each hook starts empty, so the jumper reports nothing; the
// creator installs them, and records only while it edits a venue.
#pragma once

#include <functional>

struct JumpTouchdown {
    float speedKmH = 0;
    // The sum of the normal impulses of the touchdown's contact points, N s.
    float impulseSum = 0;
    float inrunTime = 0;
    float flightTime = 0;
    float distance = 0;
};

struct JumpTelemetryHooks {
    std::function<void(float speedKmH)> takeOff;
    std::function<void(float heightAboveGround)> flight;
    std::function<void(const JumpTouchdown& touchdown)> touchdown;

    static JumpTelemetryHooks& Current();
    // Back to a jumper that reports nothing.
    static void Reset();
};

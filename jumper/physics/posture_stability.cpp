/*
 * Each sample compares the new angle with the last one and moves Stability by the size of the
 * change; the mean and minimum follow only while metering is on.
 */
#include "jumper/physics/posture_stability.h"

#include <algorithm>
#include <cmath>

void PostureStability::EnableStability(bool enabled) {
    // Tests the old flag: enabling again while metering runs keeps the mean and minimum.
    if (!StabilityEnabled) ResetStabilityMeters();
    StabilityEnabled = enabled;
}

void PostureStability::ResetStabilityMeters() {
    StabilityCount = 1;
    StabilityAverage = 1;
    StabilityMinimal = 1;
}

void PostureStability::Sample(float a) {
    float delta = std::fabs(FlyingAngleLast - a);
    FlyingAngleLast = a;
    if (!StabilityEnabled) {
        Stability = maximumStabilityValue;
    } else if (delta < 0.1f) {
        // Recovery is a share of the current value, 0.80 to 0.808, while the losses below depend
        // on the change alone: 0.4 degrees costs 0.0008.
        Stability += Stability / 100;
    } else if (delta < 0.2f) {
        Stability += Stability / 200;
    } else if (delta < 0.5f) {
        Stability -= delta / 500;
    } else if (delta < 1.0f) {
        Stability -= delta / 400;
    } else if (delta < 1.5f) {
        Stability -= delta / 300;
    } else if (delta < 2.0f) {
        Stability -= delta / 200;
    } else {
        Stability -= delta / 100;
    }
    // Floor first, then ceiling: a ceiling below the easy-mode floor still wins.
    Stability = std::min(std::max(Stability, easyMode ? 0.9f : 0.25f), maximumStabilityValue);
    if (!StabilityEnabled) return;
    StabilityCount += 1;
    // The reset's 1 counts as the first sample, so a first reading of 0.8 gives a mean of 0.9.
    StabilityAverage += (Stability - StabilityAverage) / static_cast<float>(StabilityCount);
    StabilityAverage = std::clamp(StabilityAverage, 0.0f, maximumStabilityValueAvailable);
    StabilityMinimal = std::clamp(StabilityMinimal, 0.0f, maximumStabilityValueAvailable);
    StabilityMinimal = std::min(StabilityMinimal, Stability);
}

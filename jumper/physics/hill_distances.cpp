/*
 * Measures straight-line distances once per call and answers later queries from the stored figures
 * as ratios. Measure must run first, and once per frame, since xStep is the change since the
 * previous call.
 */
#include "jumper/physics/hill_distances.h"

#include <algorithm>

namespace {

// An unmeasured hill has zero lengths; returning 0 here avoids a division by zero.
float Ratio(float part, float whole) { return whole != 0 ? part / whole : 0; }

}  // namespace

void HillDistances::Measure(const JumpHill& hill, glm::vec2 jumper) {
    InitialDistanceToGate = glm::distance(hill.initialPosition, hill.takeOffEdge);
    InitialDistanceGateToFinish = glm::distance(hill.takeOffEdge, hill.finish);
    StartToFinish = glm::distance(hill.initialPosition, hill.finish);
    DistanceToGate = glm::distance(jumper, hill.takeOffEdge);
    DistanceGateToFinish = glm::distance(jumper, hill.finish);
    DistanceFromStart = glm::distance(jumper, hill.initialPosition);
    InitialPlayerHeightToHill = hill.initialPosition.y - hill.finish.y;
    PlayerHeightToHill = jumper.y - hill.finish.y;
    PlayerLengthFromGate = jumper.x - hill.initialPosition.x;
    // Must precede the next line, which overwrites the previous length.
    xStep = PlayerLengthFromGate - LastPlayerLengthFromGate;
    LastPlayerLengthFromGate = PlayerLengthFromGate;
}

float HillDistances::SoundScaler(float distanceToThreshold) const {
    // With a 100 m in-run, 50 m from the edge gives 0.15; past it, half the way left to the finish
    // gives 0.65.
    if (distanceToThreshold <= 0)
        return 0.3f * std::clamp(1 - Ratio(DistanceToGate, InitialDistanceToGate), 0.0f, 1.0f);
    return 0.3f + 0.7f * (1 - Ratio(DistanceGateToFinish, InitialDistanceGateToFinish));
}

float HillDistances::RelativeHeight() const { return Ratio(PlayerHeightToHill, InitialPlayerHeightToHill); }

float HillDistances::RelativeFromThresholdToEnd() const {
    return std::clamp(Ratio(DistanceToGate, InitialDistanceGateToFinish), 0.0f, 1.0f);
}

float HillDistances::RelativeFromGateToEnd() const {
    return std::clamp(Ratio(DistanceFromStart, StartToFinish), 0.0f, 1.0f);
}

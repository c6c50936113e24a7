// HillDistances: where the jumper is between the gate, the take-off edge and the finish of the
// hill: straight-line distances to the edge and the finish, the height above the finish, and the
// forward step since the last frame. ValuesMeter measures them each frame; the cameras, the crowd
// sound and the test jumpers' time steering read them through it.
#pragma once

#include "jumper/physics/jump_hill.h"

#include <glm/glm.hpp>

struct HillDistances {
    float InitialDistanceToGate = 0;        // gate to edge
    float InitialDistanceGateToFinish = 0;  // edge to finish
    float DistanceToGate = 0;               // jumper to edge
    float DistanceGateToFinish = 0;         // jumper to finish
    float DistanceFromStart = 0;            // jumper to gate
    float StartToFinish = 0;                // gate to finish
    float InitialPlayerHeightToHill = 0;
    float PlayerHeightToHill = 0;
    float PlayerLengthFromGate = 0;
    float LastPlayerLengthFromGate = 0;
    float xStep = 0;

    void Measure(const JumpHill& hill, glm::vec2 jumper);
    void ResetXStep() { PlayerLengthFromGate = LastPlayerLengthFromGate = xStep = 0; }

    // The crowd grows louder down the in-run to 0.3 at the edge, then toward 1 at the finish.
    float SoundScaler(float distanceToThreshold) const;
    float RelativeHeight() const;
    // Jumper to edge over edge to finish, 0..1.
    float RelativeFromThresholdToEnd() const;
    // Jumper to gate over gate to finish, 0..1.
    float RelativeFromGateToEnd() const;
};

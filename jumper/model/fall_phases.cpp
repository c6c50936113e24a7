/*
 * Decides by speed alone when the fall changes phase, and works out the drift limit and the
 * spine's roll as plain numbers. Advance keeps the phase flags between frames and hands back the
 * drag changes that this frame starts.
 */
#include "jumper/model/fall_phases.h"

#include "hill/records/slope_properties.h"

#include <algorithm>
#include <cmath>

FallPhases::Step FallPhases::Advance(float velocityKmH) {
    Step step;
    // The tests are separate, not chained: a drop from 80 to 10 km/h in one frame returns all
    // three drag requests together.
    if (!clampRotation && velocityKmH < 70) {
        clampRotation = true;
        step.raiseDragTo2 = true;
    }
    if (!slowedDown && velocityKmH < 40) {
        slowedDown = true;
        MoveOutBool = true;
    }
    if (!dragIncerased && velocityKmH < 40) {
        dragIncerased = true;
        step.raiseDragTo5 = true;
    }
    if (!lastSlowDown && velocityKmH < 20) {
        lastSlowDown = true;
        step.raiseDragToInf = true;
    }
    if (dragIncerased && velocityKmH < 20) hasStopped = true;
    return step;
}

float SideDriftRange(const SlopeProperties& slope, float distanceGateToEnd) {
    float fenceDepth = 0;
    float fenceZ = 0;
    if (!slope.fences.empty()) {
        fenceDepth = slope.fences.front().GetMinOrMaxOf(LookProperty::DEPTH, Extremum::MIN);
        fenceZ = slope.fences.front().GetMinOrMaxOf(LookProperty::POSITION_Z, Extremum::MIN);
    }
    float h = (slope.GetMaxDepth() - 2 * (fenceDepth + fenceZ * slope.GetMinDepth() * 0.5f)) * 0.5f * 0.8f;
    if (h < 0.1f) return 0.1f;
    // Without a fence, a depth of 20 m gives 8; with 600 m to the end the cap is 3, so 3 is
    // returned.
    h = std::min(h, 0.005f * distanceGateToEnd);
    return std::clamp(h, 0.1f, 5.0f);
}

namespace FallSpine {

float TurnStep(float speed, float timeScaler, bool reversed) {
    // The roll grows with the square of the speed; a slow body still turns so that it settles.
    float s = speed * speed / 100 * timeScaler;
    // At 20 m/s and a timeScaler of 1, s is 4 and the step -8; at 5 m/s, s is 0.25 and the step
    // stays -2.
    float step = s >= 1 ? -2 * std::min(s, 999.0f) : -2.0f;
    return reversed ? -step : step;
}

float Turn(float z, float step, bool settle, bool reversed) {
    float a = z + step;
    // A roll that would pass a rest angle stops on it: 181 with step -2 becomes 180, and the next
    // frame holds it there.
    if (settle && !reversed) {
        if (z >= 180 && a <= 180) a = 180;
        if (z < 180 && a <= 0) a = 0;
    }
    if (settle && reversed && z <= 180 && a >= 180) a = 180;
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360 : a;
}

}  // namespace FallSpine

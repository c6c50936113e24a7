#include "jumper/model/fall_phases.h"

#include <algorithm>
#include <cmath>

FallPhases::Step FallPhases::Advance(float velocityKmH) {
    Step step;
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

namespace FallSpine {

float TurnStep(float speed, float timeScaler, bool reversed) {
    // The roll grows with the square of the speed; a slow body still turns so that it settles.
    float s = speed * speed / 100 * timeScaler;
    float step = s >= 1 ? -2 * std::min(s, 999.0f) : -2.0f;
    return reversed ? -step : step;
}

float Turn(float z, float step, bool settle, bool reversed) {
    float a = z + step;
    if (settle && !reversed) {
        if (z >= 180 && a <= 180) a = 180;
        if (z < 180 && a <= 0) a = 0;
    }
    if (settle && reversed && z <= 180 && a >= 180) a = 180;
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360 : a;
}

}  // namespace FallSpine

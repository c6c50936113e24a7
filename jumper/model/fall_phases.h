// FallPhases: the phases of the jumper's fall, by speed, and the turn of the tumbling spine. The
// body tumbles freely with circling hands above 70 km/h, settles its roll with the drag raised to 2
// below 70, reaches out its limbs with drag 5 below 40, takes the drag to infinity below 20 and is
// then stopped and held. Each phase starts once; speed that rises again undoes nothing. Plain
// logic, run every frame of the fall by AnimationControl.
#pragma once

struct FallPhases {
    // What this frame's speed starts; each is true in one frame of the fall only.
    struct Step {
        bool raiseDragTo2 = false;
        bool raiseDragTo5 = false;
        bool raiseDragToInf = false;
    };

    bool hasStopped = false;
    bool slowedDown = false;
    bool clampRotation = false;
    bool lastSlowDown = false;
    bool MoveOutBool = false;
    bool dragIncerased = false;

    // The spine turns freely and the hands circle until the body slows or stops.
    bool Tumbling() const { return !hasStopped && !slowedDown; }
    // Advances the phases by the speed (km/h) read this frame.
    Step Advance(float velocityKmH);
};

struct SlopeProperties;

// The range of this attempt's sideways drift of the skin, m: inside the landing slope's first
// fence (the slope's own half-width when it has none), at most 0.5 % of the way from the gate
// to the hill's end and 5 m, at least 0.1 m.
float SideDriftRange(const SlopeProperties& slope, float distanceGateToEnd);

namespace FallSpine {

// Degrees the spine turns this frame at `speed` m/s; `timeScaler` is frame time / 0.016 s.
float TurnStep(float speed, float timeScaler, bool reversed);
// The spine's next local z (0..360) from `z` turned by `step`: free, or settling between 0 and 180
// so that the body comes to lie flat on its front or back.
float Turn(float z, float step, bool settle, bool reversed);

}  // namespace FallSpine

// SomeBonesAnimator: the arms and the head of the jumper's model, posed directly by jump phase:
// the fixed gate pose, the arm swing and head nod of the take-off, random arm moves in flight
// that grow wilder the lower the jumper's hands stability, the landing pose and the idle moves
// after landing. On the model's "Bones"; the animation's state driver and the jump control call
// it. Each bone has at most one running ramp of its own.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "jumper/states/state.h"

#include <random>
#include <vector>

class StateManager;

class SomeBonesAnimator : public Component {
public:
    void Awake() override;
    void LateUpdate() override;

    void SetState(State state, float stime);
    void BounceAnimTrigger();
    void SetMyParams(int stabLevel, float handsAngle);
    void RandomMoveHands(bool forceInstant, float pickForced);

    float defArmsAngle = 175;
    int stab_level = 0;
    int idleRandMin = 170;
    int idleRandMax = 185;

private:
    StateManager* SM() const;
    void Idle();
    // Ramps a bone's local z from its current angle to `end`; the handle, when given, is cleared
    // when the ramp ends.
    RoutineHandle RampZ(GameObject& bone, float end, float duration, RoutineHandle* handle);
    Routine Chain(Ref<GameObject> bone, std::vector<float> values, std::vector<float> durations);
    float Random(float min, float max);
    int RandomInt(int min, int maxExclusive);

    Ref<GameObject> RA, LA, H;
    Ref<GameObject> body;
    RoutineHandle RA_C = 0, LA_C = 0, H_C = 0;
    // Apart from the jump's own draws, so that the model changes no jump.
    std::mt19937 random{1107u};
};

/*
 * Moves the head and both arms about their local z on top of the jump's states. SetState poses or
 * ramps them at the gate and at landing, BounceAnimTrigger swings them at take-off,
 * RandomMoveHands shifts an arm in flight, and LateUpdate starts idle moves after the jump. RA_C,
 * LA_C and H_C hold the running ramp of each bone, with 0 meaning free, and Idle relies on that to
 * leave busy bones alone.
 */
#include "jumper/model/some_bones_animator.h"

#include "engine/core/game_object.h"
#include "jumper/model/bone_ramp.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"

namespace {

struct Swing {
    float nod;
    float arms;
};

// The take-off's head nod and arm swing by hands stability: the steadier, the smaller.
Swing SwingFor(int level) {
    switch (level) {
    case 1: return {70, 130};
    case 2: return {60, 140};
    case 3: return {50, 150};
    default: return {75, 120};
    }
}

// Seconds a random arm move may take, and degrees it may go below and above the arms' rest angle.
struct MoveRange {
    float minDuration, maxDuration, below, above;
};

// A higher level from 1 to 3 gives slower and narrower moves. At level 1 and a rest angle of 180
// the target lies between 140 and 200; at level 3 between 175 and 185.
MoveRange MoveRangeFor(int level) {
    switch (level) {
    case 1: return {0.3f, 1.0f, 40, 20};
    case 2: return {0.4f, 1.5f, 25, 15};
    case 3: return {0.75f, 2.0f, 5, 5};
    default: return {0.2f, 1.0f, 50, 25};
    }
}

}  // namespace

// Bones or a body that are not found stay null, and each use checks for that.
void SomeBonesAnimator::Awake() {
    GameObject& self = GetGameObject();
    RA = self.FindChild("Spine/HingeRArm/RightArm");
    LA = self.FindChild("Spine/HingeLArm/LeftArm");
    H = self.FindChild("Spine/HingeHead/Neck/Head");
    body = self.Root().FindChild(JumperObjectNames::Body);
}

StateManager* SomeBonesAnimator::SM() const { return body ? body->GetComponent<StateManager>() : nullptr; }

float SomeBonesAnimator::Random(float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(random);
}

// The standard distribution includes both ends, hence the minus 1: (5, 40) draws 5 to 39.
// maxExclusive must be greater than min.
int SomeBonesAnimator::RandomInt(int min, int maxExclusive) {
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(random);
}

// Ramps from the bone's present angle to end in plain numbers, not by the shorter way round: 170
// to 190 passes 180. The handle is written again when the ramp ends, so it must point to something
// that outlives it, such as a member.
RoutineHandle SomeBonesAnimator::RampZ(GameObject& bone, float end, float duration, RoutineHandle* handle) {
    const float start = BoneRamp::LocalEulerAxis(bone, 2);
    Ref<GameObject> target = &bone;
    auto write = [target, start, end](float t) {
        if (target) BoneRamp::SetLocalEulerAxis(*target, 2, BoneRamp::Lerp(start, end, t));
    };
    RoutineHandle started = StartCoroutine(BoneRamp::Run(write, duration, [handle] {
        if (handle) *handle = 0;
    }));
    if (handle) *handle = started;
    return started;
}

void SomeBonesAnimator::SetState(State state, float) {
    if (state == State::STATE_GATE) {
        StopAllCoroutines();
        // A stopped ramp never reaches its onEnd, so the handles are cleared by hand; otherwise
        // Idle would take the bones for busy.
        RA_C = LA_C = H_C = 0;
        if (RA) RA->transform.SetLocalEulerAngles({0, 0, 175});
        if (LA) LA->transform.SetLocalEulerAngles({0, 0, 175});
        if (H) H->transform.SetLocalEulerAngles({0, 0, 0});
    } else if (state == State::STATE_LANDING) {
        StopAllCoroutines();
        RA_C = LA_C = H_C = 0;
        if (RA) RampZ(*RA, 185, 0.75f, &RA_C);
        if (LA) RampZ(*LA, 190, 0.75f, &LA_C);
        if (H) RampZ(*H, 10, 1.25f, &H_C);
    }
}

// Runs one ramp per pair of neighbouring values, so values needs one entry more than durations;
// extra entries are ignored. The lists are taken by value because the coroutine goes on after the
// caller's temporaries are gone.
Routine SomeBonesAnimator::Chain(Ref<GameObject> bone, std::vector<float> values, std::vector<float> durations) {
    for (size_t i = 0; i + 1 < values.size() && i < durations.size(); ++i) {
        const float from = values[i];
        const float to = values[i + 1];
        co_await BoneRamp::Run(
            [bone, from, to](float t) {
                if (bone) BoneRamp::SetLocalEulerAxis(*bone, 2, BoneRamp::Lerp(from, to, t));
            },
            durations[i]);
    }
}

void SomeBonesAnimator::BounceAnimTrigger() {
    // At level 1, with an arm at 170 and a rest angle of 175, the arm goes to 130 in 0.15 s and
    // then to 175 in 0.5 s.
    const Swing swing = SwingFor(stab_level);
    for (const Ref<GameObject>& arm : {RA, LA})
        if (arm)
            StartCoroutine(Chain(arm, {BoneRamp::LocalEulerAxis(*arm, 2), swing.arms, defArmsAngle}, {0.15f, 0.5f}));
    if (H) StartCoroutine(Chain(H, {BoneRamp::LocalEulerAxis(*H, 2), swing.nod, 0}, {0.15f, 0.5f}));
}

void SomeBonesAnimator::SetMyParams(int stabLevel, float handsAngle) {
    stab_level = stabLevel;
    defArmsAngle = handsAngle;
    // The picks 0 and 1 choose the left and then the right arm. Outside flight both calls return
    // early, and the new values only serve later moves.
    RandomMoveHands(true, 0);
    RandomMoveHands(true, 1);
}

void SomeBonesAnimator::RandomMoveHands(bool forceInstant, float pickForced) {
    const StateManager* sm = SM();
    // The first half second of flight is left to the take-off swing.
    if (!sm || sm->GetCurrentState() != State::STATE_FLYING || sm->state_time < 0.5f) return;
    const MoveRange range = MoveRangeFor(stab_level);
    float duration = Random(range.minDuration, range.maxDuration);
    float target = Random(defArmsAngle - range.below, defArmsAngle + range.above);
    float p = Random(0, 1);
    // A forced move replaces the random draws: the arm goes to its rest angle with a duration of
    // 0.
    if (forceInstant) {
        target = defArmsAngle;
        duration = 0;
        p = pickForced;
    }
    const bool right = p > 0.5f;
    GameObject* arm = right ? RA.Get() : LA.Get();
    RoutineHandle& handle = right ? RA_C : LA_C;
    if (!arm) return;
    // Ends the arm's earlier ramp first, or both would write the same angle every frame.
    if (handle) StopCoroutine(handle);
    RampZ(*arm, target, duration, &handle);
}

void SomeBonesAnimator::LateUpdate() {
    const StateManager* sm = SM();
    if (!sm) return;
    const State state = sm->GetCurrentState();
    // The wait after landing applies to STATE_LANDED only; STATE_ENDED idles at once.
    if (state == State::STATE_ENDED || (state == State::STATE_LANDED && sm->state_time >= 0.5f)) Idle();
}

void SomeBonesAnimator::Idle() {
    // The draws are made every frame, whether or not a bone is free to take them.
    for (auto [arm, handle] : {std::pair{RA.Get(), &RA_C}, std::pair{LA.Get(), &LA_C}}) {
        const float duration = Random(1, 3);
        const float target = static_cast<float>(RandomInt(idleRandMin, idleRandMax));
        // A landing ramp still running keeps its handle set, so it finishes before idling takes
        // the arm over.
        if (arm && !*handle) RampZ(*arm, target, duration, handle);
    }
    const float duration = Random(1, 3);
    const float target = static_cast<float>(RandomInt(5, 40));
    if (H && !H_C) RampZ(*H, target, duration, &H_C);
}

// AnimationControl's fall and the reset of the model before each attempt.
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "foundation/settings/global_variables.h"
#include "hill/venue/hill_opened.h"
#include "jumper/model/animation_control.h"
#include "jumper/model/bone_ramp.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/values_meter.h"

#include <algorithm>
#include <cmath>

namespace {

// Distance from the hinge's origin at which MoveCircle keeps the hands' targets.
constexpr float HandCircleRadius = 5;
// How far a target's x moves in each frame of the move-out phase.
constexpr float ReachStep = 0.2f;

}  // namespace

void AnimationControl::ResetFunction() {
    StopAllCoroutines();
    // Drops a pending delayed Smooth3DSkiis, which would otherwise open the V in the new attempt.
    CancelInvoke();
    ResetFall();
    SetMoveSkinToSideValue(RandomRange(-SideDriftRange(), SideDriftRange()));
    reverse_fall_rotation = false;
    // Needs the animator that ResetFall has just switched on again after a fall.
    if (Animator* animator = SkinAnimator()) animator->Play("Sitting", -1, 0.0f);
}

void AnimationControl::ResetFall() {
    // Also ends PlayerFallEnum, whose loop has no exit of its own.
    StopAllCoroutines();
    // The routines are gone, so their handles are cleared to keep later calls from stopping them
    // again.
    Pose3DFactorSincePrebounceC = 0;
    smooth3DSkiisCO = 0;
    // A wave cut short by the reset would otherwise keep its axis marked as waving for good.
    leftWave = {};
    rightWave = {};
    fall = {};
    falling = false;
    if (ParticleSystem* snow = SnowFall()) snow->Stop();
    // Brings back the pose recorded by Start, undoing the fall's turns; a bone that no longer
    // exists is skipped.
    for (size_t i = 0; i < BonesObjects.size(); ++i) {
        if (GameObject* bone = BonesObjects[i].Get()) {
            bone->transform.SetLocalPosition(OriginalPositions[i]);
            bone->transform.SetLocalRotation(OriginalRotations[i]);
        }
    }
    if (Animator* animator = SkinAnimator()) animator->SetEnabled(true);
}

float AnimationControl::SideDriftRange() const {
    const HillData* hill = HillOpened::current_hill();
    const ValuesMeter* vm = VM();
    // The leading :: picks the free function, which this method's own name would hide. Without an
    // open hill the range is 0.1.
    return hill ? ::SideDriftRange(hill->slope, vm ? vm->GetDistanceFromGateToEnd() : 0) : 0.1f;
}

void AnimationControl::SetMoveSkinToSideValue(float value) {
    moveSide = value;
    lastMoveSide = 0;
    // This render mode shows no sideways drift, whatever value was drawn.
    if (GlobalVariables::GetSettings(SettingsType::RENDER_MODE) == 0) moveSide = 0;
}

void AnimationControl::StopAllParticles(GameObject* from) {
    GameObject* root = from ? from : ModelRoot();
    if (!root) return;
    for (ParticleSystem* system : root->GetComponentsInChildren<ParticleSystem>(true)) system->Stop(true);
}

void AnimationControl::SimulateFall() {
    // A running animator would pose the bones over the tumble each frame.
    if (Animator* animator = SkinAnimator()) animator->SetEnabled(false);
    if (ParticleSystem* snow = SnowFall()) snow->Play();
    StartCoroutine(PlayerFallEnum());
}

Routine AnimationControl::PlayerFallEnum() {
    ParticleSystem* snow = SnowFall();
    if (snow) {
        ColorS season = GlobalVariables::GetColorOfCurrentSeason();
        snow->startColor = {season.r, season.g, season.b, season.a};
    }
    fall = {};
    // From now on LateUpdate points the arms and head at their targets.
    falling = true;
    StartCoroutine(Prostuj());
    while (true) {
        const ValuesMeter* vm = VM();
        // Taken first in the frame, because the hands' circles, the phases and the snow all use
        // this value.
        velCopy = vm ? vm->GetVelocityKmH() : 0;
        if (fall.Tumbling()) {
            // Once the rotation is clamped, the settling turn further down takes over.
            if (!fall.clampRotation) RotateSpine(false);
            if (IK[0]) MoveCircle(*IK[0], false);
            if (IK[1]) MoveCircle(*IK[1], true);
        }
        const FallPhases::Step step = fall.Advance(velCopy);
        BodyController* body = Body();
        if (body && step.raiseDragTo2) body->InceraseDragSteeplyTo2();
        if (fall.MoveOutBool && Spine) {
            const float z = BoneRamp::LocalEulerAxis(*Spine, 2);
            // With the thresholds 168 and 353, a spine at 200 sends the targets towards negative
            // x, and one at 90 towards positive x.
            const float direction = z > threshold1 && z < threshold2 ? -1.0f : 1.0f;
            for (const Ref<GameObject>& target : IK) {
                if (!target) continue;
                glm::vec3 p = target->transform.LocalPosition();
                target->transform.SetLocalPosition({p.x + ReachStep * direction, p.y, p.z});
            }
        }
        if (body && step.raiseDragTo5) body->InceraseDragSteeplyTo5();
        if (body && step.raiseDragToInf) body->InceraseDragToInf();
        if (fall.clampRotation) RotateSpine(true);
        if (body && fall.hasStopped) body->StopRigidbody();
        if (snow) {
            // At 40 km/h flakes live 0.5 s and 200 a second appear. Above 80 km/h only the rate
            // still grows, and at rest both are 0.
            snow->startLifetime = std::clamp(velCopy / 80, 0.0f, 1.0f);
            snow->emissionRateOverTime = velCopy * 5;
        }
        co_await NextFrame{};
    }
}

void AnimationControl::RotateSpine(bool settle) {
    if (!Spine) return;
    const ValuesMeter* vm = VM();
    // Uses GetVelocity, not the km/h copy that the circles use.
    const float step =
        FallSpine::TurnStep(vm ? vm->GetVelocity() : 0, GlobalVariables::GetTimeScaler(), reverse_fall_rotation);
    const float z = BoneRamp::LocalEulerAxis(*Spine, 2);
    BoneRamp::SetLocalEulerAxis(*Spine, 2, FallSpine::Turn(z, step, settle, reverse_fall_rotation));
}

void AnimationControl::MoveCircle(GameObject& target, bool reversed) {
    const glm::vec3 p = target.transform.LocalPosition();
    const float k = GlobalVariables::GetTimeScaler();
    // At 30 km/h and a time scale of 1, one hand turns by -0.1 rad a frame and the reversed one by
    // 0.04 rad the other way.
    const float angle = std::atan2(p.y, p.x) + (reversed ? 0.4f * velCopy / 300 * k : -velCopy / 300 * k);
    // Puts the target back on the circle whatever its distance was; z is kept.
    target.transform.SetLocalPosition({HandCircleRadius * std::cos(angle), HandCircleRadius * std::sin(angle), p.z});
}

Routine AnimationControl::Prostuj() {
    // The legs straighten out over a second and are held straight for one more.
    const std::array<Ref<GameObject>, 4> legs = {CalvesR, CalvesL, ThighsR, ThighsL};
    // Matches the order of `legs`. The calves end at 360 and not 0, so one at 300 turns on upwards
    // instead of swinging back.
    const std::array<float, 4> ends = {360, 360, 180, 180};
    std::array<float, 4> starts{};
    for (size_t i = 0; i < legs.size(); ++i) starts[i] = legs[i] ? BoneRamp::LocalEulerAxis(*legs[i], 2) : 0;
    // Captures locals by reference, which works because they live in the coroutine's frame across
    // the waits.
    auto write = [&](float t) {
        for (size_t i = 0; i < legs.size(); ++i)
            if (legs[i]) BoneRamp::SetLocalEulerAxis(*legs[i], 2, BoneRamp::Lerp(starts[i], ends[i], t));
    };
    float elapsed = 0;
    while (elapsed < 2) {
        // Past one second this repeats the end angles, holding the legs against other writes.
        write(std::min(elapsed, 1.0f));
        co_await NextFrame{};
        elapsed += Time::DeltaTime();
    }
    write(1);
}

void AnimationControl::AimLimbs() {
    // The fallen body's hands and head reach for their circling targets (which move about the
    // hands' hinge, in the spine's axes).
    const std::array<Ref<GameObject>, 3> limbs = {ArmRTr, ArmLTr, HeadTr};
    for (size_t i = 0; i < limbs.size(); ++i) {
        if (!limbs[i] || !IK[i]) continue;
        const glm::vec3 p = IK[i]->transform.LocalPosition();
        // The target's direction from the hinge's origin becomes the limb's z angle: (0, 5) gives
        // 90 degrees and (5, 0) gives 0.
        BoneRamp::SetLocalEulerAxis(*limbs[i], 2, glm::degrees(std::atan2(p.y, p.x)));
    }
}

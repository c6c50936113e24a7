/*
 * Turns state changes into ramps of a few pose numbers and lays those numbers over the clips'
 * pose. SetNarty3D starts the ramps as coroutines, which mostly store their results in fields;
 * LateUpdate reads the fields and writes the bones, skis and skin offsets. Update adds random ski
 * waves and hand movements, in flight or in the profile preview. FindObjects has to run first,
 * since the profile, the state manager and the bones are reached through the references it fills.
 * A part that was not found stays null and is skipped.
 */
#include "jumper/model/animation_control.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "jumper/control/movement_control.h"
#include "jumper/model/bone_ramp.h"
#include "jumper/model/follow_script_skin.h"
#include "jumper/model/some_bones_animator.h"
#include "jumper/physics/body_controller.h"
#include "jumper/physics/jump_constants.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/ski_jumper_properties.h"
#include "jumper/states/state_manager.h"

#include <algorithm>

namespace {

// Passes a null start on as null, so a lookup can be chained on a part that may be absent, as with
// the skis' holder.
GameObject* Below(GameObject* from, std::string_view name) { return from ? BoneRamp::FindBelow(*from, name) : nullptr; }

// Scales only the child "Shadow2", not the part itself, so the joints hanging on the part do not
// inherit the change. A missing part or mesh is ignored.
void ScaleMesh(GameObject* part, const glm::vec3& scale) {
    if (GameObject* mesh = part ? part->FindChild("Shadow2") : nullptr) mesh->transform.SetLocalScale(scale);
}

glm::vec3 V(const Vector3S& v) { return {v.x, v.y, v.z}; }

}  // namespace

// Repeats the initial values of the statics in the header; the two sets have to be changed
// together.
void AnimationControl::Reset() {
    // A draw from 0 to 1 must exceed this before a wave starts, so at 1 no ski waves until a
    // profile sets its own values.
    howOften = 1.0f;
    minValueMachania = 5;
    maxValueMachania = 17.5f;
    minDurationMachania = 0.2f;
    maxDurationMachania = 0.75f;
}

// Writes statics, so the profile refreshed last decides the waving of every jumper. A threshold of
// 0 lets practically each frame's draw through; what then limits the waves is that an axis already
// waving is skipped.
void AnimationControl::SetStabilityValues(int skisStability) {
    howOften = 0;
    struct Row {
        float minValue, maxValue, minDuration, maxDuration;
    };
    static constexpr Row Rows[] = {
        {2.0f, 20, 0.3f, 1.0f}, {1.5f, 12, 0.5f, 1.5f}, {1.0f, 8, 0.7f, 2.0f}, {0.5f, 5, 1.0f, 2.5f}};
    // Row 0 also serves values out of range: 2 gives amplitudes from 1 to 8 over 0.7 to 2 s, while
    // -1 and 4 both give row 0, the widest and quickest waves.
    const Row& row = Rows[skisStability >= 1 && skisStability <= 3 ? skisStability : 0];
    minValueMachania = row.minValue;
    maxValueMachania = row.maxValue;
    minDurationMachania = row.minDuration;
    maxDurationMachania = row.maxDuration;
}

void AnimationControl::Awake() {
    // Has to come before the refresh, which reaches the profile through the body found here.
    FindObjects();
    RefreshAnimationProperties(false);
}

// May run again: RefreshProfileView repeats it to pick up objects created after Awake.
void AnimationControl::FindObjects() {
    GameObject& skin = GetGameObject();
    SKIN = &skin;
    Skoczek = BoneRamp::Beside(skin, JumperObjectNames::Control);
    SJRB = BoneRamp::Beside(skin, JumperObjectNames::Body);
    Spine = Below(&skin, "Spine");
    ThighsR = Below(&skin, "ThighsR");
    ThighsL = Below(&skin, "ThighsL");
    CalvesR = Below(&skin, "CalvesR");
    CalvesL = Below(&skin, "CalvesL");
    HingeRArm = Below(&skin, "HingeRArm");
    HingeLArm = Below(&skin, "HingeLArm");
    bodyLengthTr = Below(&skin, "Bones");
    HeadTr = Below(&skin, "Head");
    // The arms are searched for below these hinges, so a missing hinge leaves its arm null as
    // well.
    ArmRTr = Below(HingeRArm.Get(), "RightArm");
    ArmLTr = Below(HingeLArm.Get(), "LeftArm");
    HandRTr = Below(&skin, "RightHand");
    HandLTr = Below(&skin, "LeftHand");
    BootsRTr = Below(&skin, "BootsR");
    BootsLTr = Below(&skin, "BootsL");
    // The order counts: legs first, then arms, right before left. TurnPlayerSpread matches its
    // signed targets to it by index, and ApplyPoseOffsets takes just the first two after the
    // landing.
    Skoczek3DSpreadItems = {ThighsR, ThighsL, HingeRArm, HingeLArm};
    GameObject* holder = BoneRamp::Beside(skin, JumperObjectNames::SkiisHolder);
    // Left is 0 and right is 1, the opposite of the limbs' order; ApplySkis pairs these indices
    // with leftWave and rightWave.
    Narty3DObjects = {Below(holder, "SkiLeft"), Below(holder, "SkiRight")};
    for (size_t i = 0; i < 2; ++i)
        SkisMeshes[i] = Narty3DObjects[i] ? Narty3DObjects[i]->FindChild("SkiHinge/Shadow2") : nullptr;
    HandsIKHinge = Below(&skin, "HandsIK");
    // Right hand, left hand, head: AimLimbs pairs the targets with its limbs by the same index.
    IK = {Below(HandsIKHinge.Get(), "Target_RighHand"), Below(HandsIKHinge.Get(), "Target_LeftHand"),
          Below(&skin, "Target_Head")};
    // The creator shows the hill's profile and its points; a jumper at the gate would stand in
    // front of them, so there the body flies its test jumps unseen.
    if (GlobalVariables::CompareScene(ScenesNumeration::CreatorScene)) {
        // A zero scale hides the model but leaves the objects active, so the components on them go
        // on working.
        if (holder) holder->transform.SetLocalScale(glm::vec3(0));
        skin.transform.SetLocalScale(glm::vec3(0));
    }
}

// Null for a skin without a parent; the particle methods then find nothing and do nothing.
GameObject* AnimationControl::ModelRoot() const {
    return SKIN && SKIN->transform.Parent() ? &SKIN->transform.Parent()->Owner() : nullptr;
}

// Looked up anew on each call, so a profile replaced on the body is seen at the next frame. The
// pointer leads into the component's own profile and should not be kept across a change of it.
const SkiJumperProfile* AnimationControl::Profile() const {
    auto* props = SJRB ? SJRB->GetComponent<SkiJumperProperties>() : nullptr;
    return props && props->myProfile ? &*props->myProfile : nullptr;
}

StateManager* AnimationControl::SM() const { return SJRB ? SJRB->GetComponent<StateManager>() : nullptr; }
ValuesMeter* AnimationControl::VM() const { return SJRB ? SJRB->GetComponent<ValuesMeter>() : nullptr; }
BodyController* AnimationControl::Body() const { return SJRB ? SJRB->GetComponent<BodyController>() : nullptr; }
MovementControl* AnimationControl::MVC() const { return Skoczek ? Skoczek->GetComponent<MovementControl>() : nullptr; }
Animator* AnimationControl::SkinAnimator() const { return GetComponent<Animator>(); }
FollowScriptSkin* AnimationControl::FSS() const { return GetComponent<FollowScriptSkin>(); }
SomeBonesAnimator* AnimationControl::SBA() const {
    return GetGameObject().GetComponentInChildren<SomeBonesAnimator>(true);
}
// If there is no particles node, the null start makes GetParticlesSystem search the whole model
// instead.
ParticleSystem* AnimationControl::SnowFall() const {
    return GetParticlesSystem(JumperObjectNames::SnowFall,
                              BoneRamp::Beside(GetGameObject(), JumperObjectNames::Particles));
}

void AnimationControl::Start() {
    // Without these parts the three lists stay empty and the fall's reset restores no bone.
    if (!Skoczek || !bodyLengthTr) return;
    // Every node below "Bones" as it stands now: the pose a fall's reset goes back to.
    std::vector<GameObject*> stack{bodyLengthTr.Get()};
    // Walks the tree with its own stack. The three lists grow together and are matched by index.
    // "Bones" itself is not recorded, and neither are scales, so the posture's proportions survive
    // a reset.
    while (!stack.empty()) {
        GameObject* node = stack.back();
        stack.pop_back();
        for (Transform* child : node->transform.Children()) {
            GameObject& object = child->Owner();
            BonesObjects.emplace_back(&object);
            OriginalPositions.push_back(object.transform.LocalPosition());
            OriginalRotations.push_back(object.transform.LocalRotation());
            stack.push_back(&object);
        }
    }
}

void AnimationControl::RefreshAnimationProperties(bool set3DProfie) {
    // Comes before Profile() is read, so that no pointer into the profile is held across the call.
    ProfileLoaded::ResetupSkiJumper();
    const SkiJumperProfile* profile = Profile();
    if (profile && profile->flightProps) SetStabilityValues(profile->flightProps->skisStability);
    // Done before the check on the flight properties, so a profile that has only posture
    // properties still gets its proportions.
    RefreshPosture();
    if (!profile || !profile->flightProps) return;
    const FlightProperties& fp = *profile->flightProps;
    for (const Ref<GameObject>& ski : SkisMeshes) {
        if (!ski) continue;
        glm::vec3 position = ski->transform.LocalPosition();
        // Only x, the ski's long axis, is the profile's; y and z stay as the model has them. The
        // mesh hangs below "SkiHinge", which RefreshPosture scales too, so both scales act on it.
        ski->transform.SetLocalPosition({fp.skiBindings, position.y, position.z});
        glm::vec3 scale = ski->transform.LocalScale();
        ski->transform.SetLocalScale({fp.skiLength, scale.y, scale.z});
    }
    Spine_CalvesAngle = fp.spineAngle;
    if (SomeBonesAnimator* sba = SBA()) sba->SetMyParams(fp.handsStability, fp.handsAngle);
    // Goes through the take-off's states again with instant ramps, so that changed angles show
    // without waiting for a jump.
    if (set3DProfie) {
        SetNarty3D(State::STATE_PREBOUNCE, true);
        SetNarty3D(State::STATE_BOUNCE, true);
        SetNarty3D(State::STATE_FLYING, true);
    }
}

void AnimationControl::RefreshProfileView(bool delayedOneFrame) {
    // Set before the optional wait, as Update uses it to let the skis wave outside STATE_FLYING.
    profileView = true;
    if (delayedOneFrame) {
        // The routine calls back with false, so the delay happens once.
        StartCoroutine(ProfileViewNextFrame());
        return;
    }
    FindObjects();
    RefreshAnimationProperties(false);
    for (State state : {State::STATE_PREBOUNCE, State::STATE_BOUNCE, State::STATE_FLYING}) SetNarty3D(state, true);
    if (StateManager* sm = SM()) {
        // The list's order matters: the state manager is left in STATE_FLYING, the last one, for
        // which ApplySpine keeps writing the spine.
        for (State state : {State::STATE_PREBOUNCE, State::STATE_BOUNCE, State::STATE_FLYING})
            sm->SetState(state, true);
        sm->OverrideStateTime(999);
    }
}

Routine AnimationControl::ProfileViewNextFrame() {
    co_await WaitFrames(1);
    RefreshProfileView(false);
}

// Each scale is set from the profile and not multiplied onto the present one, so repeated
// refreshes do not add up.
void AnimationControl::RefreshPosture() {
    const SkiJumperProfile* profile = Profile();
    if (!profile || !profile->postureProps) return;
    const PostureProperties& p = *profile->postureProps;
    // Here x is the length and stays, while y and z carry the thickness: (1, 1, 1) with 1.2
    // becomes (1, 1.2, 1.2).
    auto thick = [](const Vector3S& d, float f) { return glm::vec3(d.x, d.y * f, d.z * f); };
    // Scales x and y together and leaves z: (1, 1, 1) with 1.1 becomes (1.1, 1.1, 1).
    auto longer = [](const Vector3S& d, float f) { return glm::vec3(d.x * f, d.y * f, d.z); };
    ScaleMesh(HeadTr.Get(), V(p.head) * p.headThic);
    ScaleMesh(HandRTr.Get(), V(p.hands) * p.handsThic);
    ScaleMesh(HandLTr.Get(), V(p.hands) * p.handsThic);
    ScaleMesh(Spine.Get(), thick(p.torso, p.torsoThic));
    ScaleMesh(ArmRTr.Get(), thick(p.arms, p.armsThic));
    ScaleMesh(ArmLTr.Get(), thick(p.arms, p.armsThic));
    ScaleMesh(ThighsR.Get(), thick(p.thighs, p.thighsThic));
    ScaleMesh(ThighsL.Get(), thick(p.thighs, p.thighsThic));
    ScaleMesh(CalvesR.Get(), thick(p.calves, p.calvesThic));
    ScaleMesh(CalvesL.Get(), thick(p.calves, p.calvesThic));
    ScaleMesh(BootsRTr.Get(), thick(p.boots, p.bootsThic));
    ScaleMesh(BootsLTr.Get(), thick(p.boots, p.bootsThic));
    for (const Ref<GameObject>& ski : Narty3DObjects)
        if (GameObject* hinge = ski ? ski->FindChild("SkiHinge") : nullptr)
            hinge->transform.SetLocalScale({p.skis.x, p.skis.y * p.skisThic, p.skis.z});
    // From here on the joints themselves are scaled, not their meshes, so whatever hangs below
    // them is carried along and stays attached.
    if (bodyLengthTr) bodyLengthTr->transform.SetLocalScale(longer(p.bodyLengthScale, p.bodyLength));
    for (const Ref<GameObject>& arm : {ArmRTr, ArmLTr})
        if (arm) arm->transform.SetLocalScale(longer(p.armsLengthScale, p.armsLength));
    for (const Ref<GameObject>& thigh : {ThighsR, ThighsL})
        if (thigh) thigh->transform.SetLocalScale(longer(p.legsLengthScale, p.legsLength));
}

void AnimationControl::SetBounceMultiplier(bool wasGood, float value) {
    // A good take-off opens the V in 0.4 s. A poor one takes 0.8 / value: 1 s for 0.8, and between
    // about 0.84 s and 1.6 s at the clamp's ends. The clamp also keeps a value of 0 from dividing
    // by zero.
    narty3dDurationON =
        wasGood ? narty3dDurationONInitial : narty3dDurationONInitial * 2 / std::clamp(value, 0.5f, 0.95f);
}

float AnimationControl::GetCurrentToChangeAngle() const { return Spine ? BoneRamp::LocalEulerAxis(*Spine, 2) : 0; }

ParticleSystem* AnimationControl::GetParticlesSystem(std::string_view name, GameObject* from) const {
    GameObject* root = from ? from : ModelRoot();
    if (!root) return nullptr;
    // The first match wins if several systems share the name.
    for (ParticleSystem* system : root->GetComponentsInChildren<ParticleSystem>(true))
        if (system->GetGameObject().Name() == name) return system;
    return nullptr;
}

// State driver.

void AnimationControl::SetNarty3D(State state, bool instant) {
    // States without a case, STATE_FLYING among them, start nothing and keep what the state before
    // them set up.
    switch (state) {
    case State::STATE_GATE:
        FactorDown(instant);
        // With the V already closed this is instant; with the V still open, the skis close over
        // their usual time. The flag is read before SetSJ3D overwrites it.
        SetSJ3D(false, !narty3D, State::STATE_GATE);
        MoveSkinDown(true, true);
        // The gate does not wait for a fade: any ramp still running, including the one FactorDown
        // may just have started, is stopped and the factor is zeroed.
        if (Pose3DFactorSincePrebounceC) StopCoroutine(Pose3DFactorSincePrebounceC);
        Pose3DFactorSincePrebounceC = 0;
        Pose3DFactorSincePrebounce = 0;
        break;
    case State::STATE_PREBOUNCE:
        if (Pose3DFactorSincePrebounceC) StopCoroutine(Pose3DFactorSincePrebounceC);
        Pose3DFactorSincePrebounceC = 0;
        // The flag tells that the factor has been raised already. A second FactorUp would start
        // again from 0 and make the pose jump.
        if (!Pose3DFactorSincePrebounceP) FactorUp(instant);
        break;
    case State::STATE_BOUNCE:
        SetSJ3D(true, instant, State::STATE_BOUNCE);
        // Without flight properties the hands' hinge stays where it is.
        if (const SkiJumperProfile* profile = Profile(); profile && profile->flightProps)
            HandsIKPosition(true, profile->flightProps->handsAngle, instant);
        break;
    case State::STATE_LANDING:
        FactorDown(instant);
        SetSJ3D(false, false, State::STATE_LANDING);
        break;
    case State::STATE_LANDED:
        // Usually the landing has lowered the factor already; FactorDown then returns at once
        // because its flag is off.
        FactorDown(instant);
        SetSJ3D(false, false, State::STATE_LANDED);
        MoveSkinDown(false, false);
        break;
    default: break;
    }
}

void AnimationControl::FactorUp(bool instant) {
    Pose3DFactorSincePrebounceC = StartCoroutine(BoneRamp::Run(
        [this, first = true](float t) mutable {
            // Set by the ramp's first step and not when it is started, so a ramp stopped before
            // that step leaves the flag as it was.
            if (first) Pose3DFactorSincePrebounceP = true;
            first = false;
            Pose3DFactorSincePrebounce = t;
        },
        instant ? 0 : Pose3DFactorSincePrebounceDOn));
}

void AnimationControl::FactorDown(bool instant) {
    // The ramp runs from 1 down to 0 wherever the factor stands, so starting it with the factor
    // already down would flash the full flight pose.
    if (!Pose3DFactorSincePrebounceP) return;
    if (Pose3DFactorSincePrebounceC) StopCoroutine(Pose3DFactorSincePrebounceC);
    Pose3DFactorSincePrebounceC = StartCoroutine(BoneRamp::Run(
        [this, first = true](float t) mutable {
            if (first) Pose3DFactorSincePrebounceP = false;
            first = false;
            Pose3DFactorSincePrebounce = 1 - t;
        },
        instant ? 0 : Pose3DFactorSincePrebounceDOff));
}

void AnimationControl::SetSJ3D(bool isOn, bool instant, State state) {
    narty3D = isOn;
    if (isOn) {
        // The opening starts 0.02 s later and reads its duration only then, so a
        // SetBounceMultiplier call made shortly after the state change still counts.
        Invoke("Smooth3DSkiis", 0.02f, [this, instant] { Smooth3DSkiis(true, instant); });
        MoveSkinDown(false, instant);
        TurnPlayerSpread(true, instant);
        return;
    }
    // Drops the skis' yaw and roll at once and keeps their pitch; the next late frame writes the
    // closing ramp over this.
    for (const Ref<GameObject>& ski : Narty3DObjects)
        if (ski) ski->transform.SetLocalEulerAngles({ski->transform.LocalEulerAngles().x, 0, 0});
    HandsIKPosition(false, 0, instant);
    // STATE_LANDING has started the closing already. Starting it again on STATE_LANDED would throw
    // the skis back to the full angle, because the closing begins there.
    if (state != State::STATE_LANDED) Smooth3DSkiis(false, instant);
    TurnPlayerSpread(false, instant);
}

void AnimationControl::TurnPlayerSpread(bool isOn, bool instant) {
    const SkiJumperProfile* profile = Profile();
    float legs = isOn && profile && profile->flightProps ? profile->flightProps->legsSpread : 0;
    float hands = isOn && profile && profile->flightProps ? profile->flightProps->handsSpread : 0;
    // Right and left get opposite signs, in the order of Skoczek3DSpreadItems: spreads of 10 for
    // the legs and 20 for the arms give -10, 10, -20, 20. Switched off, or without flight
    // properties, the targets are all 0.
    const float targets[4] = {-legs, legs, -hands, hands};
    for (int i = 0; i < 4; ++i)
        if (GameObject* item = Skoczek3DSpreadItems[static_cast<size_t>(i)].Get())
            SetSkoczek3DSpreadIE(*item, isOn, targets[i], i, instant);
}

void AnimationControl::SetSkoczek3DSpreadIE(GameObject& item, bool isOn, float end, int index, bool instant) {
    // Starts from the bone's present angle, made signed because the targets are signed too.
    const float start = BoneRamp::SignedAngle(BoneRamp::LocalEulerAxis(item, 1));
    const float duration = instant ? 0
                           : isOn  ? Skoczek3DSpreadTransitionDurationON
                                   : Skoczek3DSpreadTransitionDurationOFF;
    StartCoroutine(BoneRamp::Run(
        [this, start, end, index](float t) {
            // Only the number is ramped; ApplyPoseOffsets puts it on the bone each late frame,
            // where the clips cannot overwrite it.
            Skoczek3DSpreadValues[static_cast<size_t>(index)] = BoneRamp::Lerp(start, end, t);
        },
        duration));
}

void AnimationControl::Smooth3DSkiis(bool start, bool instant) {
    // Both ramps write the same two fields, so only one may run at a time.
    if (smooth3DSkiisCO) StopCoroutine(smooth3DSkiisCO);
    const SkiJumperProfile* profile = Profile();
    const float angle = profile && profile->flightProps ? profile->flightProps->skisAngle : 0;
    // The factor goes on from where it stands, while the angle runs between fixed ends: with a
    // skisAngle of 12, from 0 to 12 when opening and from 12 to 0 when closing.
    const float factorFrom = Skoczek3DFactor;
    const float factorTo = start ? 1.0f : 0.0f;
    const float rotFrom = start ? 0 : angle;
    const float rotTo = start ? angle : 0;
    skiis3d_rot_value = rotFrom;
    const float duration = instant ? 0 : start ? narty3dDurationON : narty3dDurationOFF;
    smooth3DSkiisCO = StartCoroutine(BoneRamp::Run(
        [=, this](float t) {
            Skoczek3DFactor = BoneRamp::Lerp(factorFrom, factorTo, t);
            skiis3d_rot_value = BoneRamp::Lerp(rotFrom, rotTo, t);
        },
        duration));
}

void AnimationControl::MoveSkinDown(bool down, bool instant) {
    // Only a change starts a ramp, so a call that repeats the present position costs nothing and
    // causes no jump.
    if (moveSkinDown == down) return;
    moveSkinDown = down;
    // Outside the play scene the flag still changes, but the skin keeps its height.
    if (!SM() || !SM()->inPlayScene) return;
    const float from = down ? 0.0f : -0.1f;
    const float to = down ? -0.1f : 0.0f;
    StartCoroutine(
        BoneRamp::Run([this, from, to](float t) { skinPositionY = BoneRamp::Lerp(from, to, t); }, instant ? 0 : 0.25f));
}

void AnimationControl::HandsIKPosition(bool isOn, float end, bool instant) {
    // Starts from the hinge's real height; without a hinge, from the last value. `end` is a height
    // along y too, although SetNarty3D passes the profile's handsAngle.
    const float start = HandsIKHinge ? HandsIKHinge->transform.LocalPosition().y : HandsIKPositionY;
    const float duration = instant ? 0
                           : isOn  ? AnglesAndHandsTransitionDurationON
                                   : AnglesAndHandsTransitionDurationOFF;
    StartCoroutine(
        BoneRamp::Run([this, start, end](float t) { HandsIKPositionY = BoneRamp::Lerp(start, end, t); }, duration));
}

// Every frame.

float AnimationControl::Random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(random); }

float AnimationControl::RandomRange(float min, float max) { return min + (max - min) * Random01(); }

void AnimationControl::Update() {
    const SkiJumperProfile* profile = Profile();
    StateManager* sm = SM();
    if (!profile || !profile->flightProps) return;
    // The preview needs no state manager to wave; otherwise the state must be STATE_FLYING. A wave
    // under way when the flight ends still runs out by itself.
    if (!profileView && !(sm && sm->GetCurrentState() == State::STATE_FLYING)) return;
    MachajNartami();
    HandsMovement();
}

void AnimationControl::MachajNartami() {
    if (Random01() <= howOften) return;
    SkiWave& wave = Random01() > 0.5f ? rightWave : leftWave;
    // The limit of 2 covers a draw that rounds up to 1, which would otherwise give axis 3.
    const int axis = std::min(2, static_cast<int>(Random01() * 3));
    // Two routines on one axis would write the same value in turn, so a draw that hits a busy axis
    // is dropped.
    if (wave.isWaving[static_cast<size_t>(axis)]) return;
    float a = RandomRange(minValueMachania, maxValueMachania);
    // Half of the waves swing the negative way, with at most three quarters of the range: a
    // maximum of 20 gives down to -15.
    if (Random01() <= 0.5f) a = -RandomRange(minValueMachania, 0.75f * maxValueMachania);
    const float d = RandomRange(minDurationMachania, maxDurationMachania);
    // The scaler damps pitch and yaw: an amplitude of 10 becomes 1.5 on x, 3 on y and 10 on z.
    StartCoroutine(SkiisMachanie(wave, axis, a * waveScaler[axis], d));
}

Routine AnimationControl::SkiisMachanie(SkiWave& wave, int axis, float m, float d) {
    wave.isWaving[static_cast<size_t>(axis)] = true;
    const float b = wave.waveValue[axis];
    float elapsed = 0;
    // Out to half the amplitude half-way, and back to rest by the end.
    while (elapsed < d) {
        // With b = 0, m = 10 and d = 1 the value is 2.5 at 0.25 s, 5 at 0.5 s and 2.5 at 0.75 s.
        // The halves meet only if b is 0, which the zero written at the end ensures.
        wave.waveValue[axis] = elapsed < d / 2 ? b + (m - b) * elapsed / d : m * (1 - elapsed / d);
        co_await NextFrame{};
        elapsed += Time::DeltaTime();
    }
    // The last frame steps past d and leaves a small remainder, so rest is written outright before
    // the axis is freed.
    wave.waveValue[axis] = 0;
    wave.isWaving[static_cast<size_t>(axis)] = false;
}

void AnimationControl::HandsMovement() {
    const SkiJumperProfile* profile = Profile();
    const float range = profile->flightProps->HMrandomRange;
    const float r = Random01();
    // The chance per frame is twice the range: 0.01 gives about 2 in 100, and 0 gives none. Update
    // has checked the profile already.
    if (r > 0.5f - range && r < 0.5f + range)
        if (SomeBonesAnimator* sba = SBA()) sba->RandomMoveHands(false, 0);
}

// Every late frame, over the clips' pose.

void AnimationControl::LateUpdate() {
    const SkiJumperProfile* profile = Profile();
    StateManager* sm = SM();
    // The methods below use the flight properties and the state manager without checking them
    // again.
    if (!profile || !profile->flightProps || !sm) return;
    const State state = sm->GetCurrentState();
    ApplySpine(state, sm->state_time);
    ApplySkis();
    if (sm->inPlayScene) {
        ValuesMeter* vm = VM();
        const bool drifting = state == State::STATE_INAIR || state == State::STATE_BOUNCE ||
                              state == State::STATE_FLYING || state == State::STATE_LANDING;
        if (vm && drifting && vm->GetDistanceFromThreshold() > 0)
            lastMoveSide = vm->GetRelativeDistanceFromThresholdToEnd() * moveSide;
    }
    ApplyPoseOffsets(state);
    // Comes last, so that the reaching arms and head are not overwritten by the pose offsets.
    if (falling) AimLimbs();
}

void AnimationControl::ApplySpine(State state, float t) {
    if (!Spine) return;
    const MovementControl* mvc = MVC();
    const float fa = mvc && SM()->inPlayScene ? mvc->GetFALocal() : 0;
    // A legsAngle of 30 at half the factor with a flying angle of 10 gives 25. Outside the play
    // scene only the profile's part counts.
    angleToChange = Profile()->flightProps->legsAngle * Pose3DFactorSincePrebounce + fa;
    const float current = BoneRamp::LocalEulerAxis(*Spine, 2);
    // Over the landing the spine is handed back to the clips.
    auto blend = [&](float share) { angleToChange = BoneRamp::Lerp(angleToChange, current, share); };
    const float landedBlend = JumpConstants::HitTheGroundDuration + landing_time_lerp;
    switch (state) {
    case State::STATE_INAIR:
    case State::STATE_PREBOUNCE:
    case State::STATE_BOUNCE:
    case State::STATE_FLYING: break;
    case State::STATE_SLIDE:
        // For the first half second of the slide the spine is left to the clips.
        if (t <= 0.5f) return;
        break;
    case State::STATE_LANDING:
        if (t >= JumpConstants::LandingDuration) return;
        // The share grows with time: a quarter of the way through, 40 from the jump and 20 from
        // the clip give 35.
        blend(t / JumpConstants::LandingDuration);
        break;
    case State::STATE_LANDED:
        // After a fall the spine belongs to RotateSpine, which this write would undo.
        if (t >= landedBlend || SM()->HasFallen()) return;
        blend(t / landedBlend);
        break;
    default: return;
    }
    BoneRamp::SetLocalEulerAxis(*Spine, 2, angleToChange);
}

void AnimationControl::ApplySkis() {
    const FlightProperties& fp = *Profile()->flightProps;
    float rot = skiis3d_rot_value;
    // The body's multiplier closes the V at most by half if it lies between 0 and 1: an angle of
    // 12 becomes 6 at 0, 9 at 0.5 and stays 12 at 1.
    if (const BodyController* body = Body()) rot *= 0.5f + 0.5f * body->GetFlyingAngleMultiplierForAnim();
    // Opposite yaws make the V. In the old style the left ski takes the same sign as the right
    // one, so the two stay parallel.
    if (GameObject* left = Narty3DObjects[0].Get())
        left->transform.SetLocalEulerAngles({leftWave.waveValue.x, leftWave.waveValue.y + (fp.isOldStyle ? rot : -rot),
                                             leftWave.waveValue.z + fp.skiOffsetL * Skoczek3DFactor});
    if (GameObject* right = Narty3DObjects[1].Get())
        right->transform.SetLocalEulerAngles({rightWave.waveValue.x, rightWave.waveValue.y + rot,
                                              rightWave.waveValue.z + fp.skiOffsetR * Skoczek3DFactor});
}

void AnimationControl::ApplyPoseOffsets(State state) {
    if (FollowScriptSkin* fss = FSS()) {
        fss->ModifySkinOffset(1, skinPositionY);
        fss->ModifySkinOffset(2, lastMoveSide);
    }
    const bool landed = state == State::STATE_LANDING || state == State::STATE_LANDED || state == State::STATE_ENDED;
    // From the landing on only the legs' spread is written, and the arms are left to the clips or
    // to the fall.
    const size_t spread = landed ? 2 : 4;
    for (size_t i = 0; i < spread; ++i)
        if (GameObject* item = Skoczek3DSpreadItems[i].Get())
            BoneRamp::SetLocalEulerAxis(*item, 1, Skoczek3DSpreadValues[i]);
    if (HandsIKHinge) {
        glm::vec3 p = HandsIKHinge->transform.LocalPosition();
        HandsIKHinge->transform.SetLocalPosition({p.x, HandsIKPositionY, p.z});
    }
    if (state == State::STATE_ENDED) return;
    // Unlike the writes above, this adds to the angle the thigh already has, so it relies on a
    // fresh angle each frame; otherwise the silhouette's angle would pile up. The factor fades it
    // out after the flight.
    for (const Ref<GameObject>& thigh : {ThighsL, ThighsR})
        if (thigh)
            BoneRamp::SetLocalEulerAxis(
                *thigh, 2, BoneRamp::LocalEulerAxis(*thigh, 2) + Spine_CalvesAngle * Pose3DFactorSincePrebounce);
}

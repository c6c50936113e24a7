/*
 * Places, turns and shakes the play scene's camera from currentPreset, a working copy that
 * steering, reversing and hill triggers modify. SetProps installs a preset and asks for a snap
 * through resetInstantly; Update then finds the jumper and places fixed and smoothed cameras, and
 * LateUpdate places rigid followers and aims the camera. The jumper's state changes and the hill's
 * triggers come in from outside the frame loop and change how the preset follows or which one is
 * shown. presetOriginal keeps the built-in values that reversing mirrors.
 */
#include "presentation/cameras/complete_camera_controller.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/create_collider.h"
#include "hill/build/create_collider_inrun.h"
#include "hill/build/create_collider_slope.h"
#include "hill/venue/hill_opened.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/physics/values_meter.h"
#include "jumper/states/state_manager.h"
#include "presentation/cameras/camera_presets.h"
#include "presentation/cameras/camera_rig_math.h"
#include "presentation/cameras/camera_trigger_relay.h"
#include "presentation/cameras/hill_camera_controller_gameplay.h"
#include "presentation/cameras/keyboard_mouse_input_flags.h"
#include "presentation/cameras/universal_camera_control.h"
#include "presentation/parallax/parallax_system.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr glm::vec4 DefaultSky{177 / 255.0f, 226 / 255.0f, 239 / 255.0f, 1.0f};

// Searches depth first and returns the first match; the root's own name is not tested.
GameObject* FindByName(const Transform& root, const std::string& name) {
    for (Transform* child : root.Children()) {
        if (child->Owner().Name() == name) return &child->Owner();
        if (GameObject* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

GameObject* PlayedHill() { return HillOpened::tr ? HillOpened::tr->hill_tr.Get() : nullptr; }

void LookAt(Transform& t, const glm::vec3& target) {
    // Keeps the old rotation when the camera stands on its target.
    if (auto rotation = CameraRigMath::LookRotation(t.Position(), target)) t.SetRotation(*rotation);
}

std::string Flags(const CAMPreset& p) { return std::to_string(p.FollowOnTakeOff) + " " + std::to_string(p.follow); }

}  // namespace

// The rig moves and turns the holder, while the Camera, the shaker and the control sit on the
// child, so the two transforms can be changed independently.
CompleteCameraController* CompleteCameraController::Create() {
    GameObject* holder = GameObject::Create(ObjectName);
    CompleteCameraController* rig = holder->AddComponent<CompleteCameraController>();
    GameObject* main = GameObject::Create("Main Camera");
    main->SetParent(holder, false);
    main->SetTag("MainCamera");
    rig->camera = main->AddComponent<Camera>();
    rig->shaker = main->AddComponent<CameraShaker>();
    rig->UCC = main->AddComponent<UniversalCameraControl>();
    return rig;
}

CompleteCameraController* CompleteCameraController::Find() {
    GameObject* holder = GameObject::Find(ObjectName);
    return holder ? holder->GetComponent<CompleteCameraController>() : nullptr;
}

// Finds the camera by name, so it works without a rig at hand. A missing sky colour falls back to
// DefaultSky.
void CompleteCameraController::CamBackgroundPass(std::optional<glm::vec4> sky, bool atCreation) {
    if (atCreation) return;
    GameObject* object = GameObject::Find("Main Camera", true);
    Camera* camera = object ? object->GetComponent<Camera>() : nullptr;
    if (!camera) return;
    camera->backgroundColor = sky.value_or(DefaultSky);
    Log::Info("SET CAM BACKGROUND : " + std::to_string(camera->backgroundColor.r) + " " +
              std::to_string(camera->backgroundColor.g) + " " + std::to_string(camera->backgroundColor.b));
}

void CompleteCameraController::Start() {
    // The cameras riding on the jumper's head would otherwise stand where the head was before
    // the skin followed the body this frame: at flying speed inside the helmet.
    RunLateUpdateLast();
    ShadowsEnabled = GlobalVariables::GetSettings(SettingsType::SHADOWS_QUALITY) != 0;
    RefreshOffsets();
    RefreshPixelation();
}

// Runs from Update until the body exists, since the jumper may appear after the rig. The first
// check also keeps a bound body from getting a second listener and relay.
void CompleteCameraController::FindJumper() {
    if (followPoint) return;
    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    if (!body) return;
    followPoint = body;
    VM = body->GetComponent<ValuesMeter>();
    SM = body->GetComponent<StateManager>();
    if (SM) {
        // The state manager keeps this listener, so it holds a Ref and checks that the rig still
        // exists.
        Ref<CompleteCameraController> self(this);
        stateListener = SM->AddStateListener([self](State state, bool, bool) {
            if (CompleteCameraController* rig = self.Get()) rig->CamFollowing(state, 0);
        });
    }
    body->AddComponent<CameraTriggerRelay>()->rig = this;
    // Puts the camera at the new jumper directly; smoothing would make it glide there from
    // wherever the rig stood.
    resetInstantly = true;
}

void CompleteCameraController::OnDestroy() {
    // Takes the listener back, as the jumper's state manager can outlive the rig.
    if (StateManager* sm = SM.Get()) sm->RemoveStateListener(stateListener);
}

void CompleteCameraController::Update() {
    if (KeyboardMouseInputFlags::CameraFree) {
        PlaceFreeCamera();
        return;
    }
    FindJumper();
    // Fixed and smoothed cameras are placed here. Rigid followers wait for LateUpdate, when the
    // body has made its move for the frame.
    if (followPoint && (!currentPreset.follow || currentPreset.smooth)) FollowPlayerPosition();
}

void CompleteCameraController::LateUpdate() {
    if (KeyboardMouseInputFlags::CameraFree) return;
    // Update may already have placed the rig by the preset; this later write wins, so the
    // threshold view holds whatever the preset says.
    if (camHinge == CameraHinge::THRESHOLD) {
        PlaceThreshold();
        return;
    }
    if (!followPoint) return;
    if (currentPreset.follow && !currentPreset.smooth) FollowPlayerPosition();
    // Aims after the placement, because the direction depends on where the camera now stands.
    FollowPlayerLookAt();
    // While the flag is on, FollowPlayerPosition skips its smoothing. The request is used up here,
    // and stays pending while the free camera or the threshold view returns early above.
    if (resetInstantly) {
        FollowPlayerPosition();
        resetInstantly = false;
    }
}

void CompleteCameraController::ApplyFov() {
    UniversalCameraControl* ucc = UCC.Get();
    if (!ucc) return;
    ucc->SetFov(fov);
    ucc->ApplyFov();
}

// The free camera flies in world coordinates: the rig stands at the origin unturned.
void CompleteCameraController::PlaceFreeCamera() {
    // Repeated in each Update while the free camera is on; LateUpdate returns at once then, so no
    // preset moves the rig back.
    Transform& t = GetTransform();
    t.SetPosition(glm::vec3(0.0f));
    t.SetLocalEulerAngles(glm::vec3(0.0f));
    if (Camera* cam = camera.Get()) {
        cam->orthographic = false;
        cam->nearClipPlane = 0.1f;
        cam->farClipPlane = 2000;
    }
}

// Over the take-off, looking down the landing slope, while the results are shown.
void CompleteCameraController::PlaceThreshold() {
    Transform& t = GetTransform();
    t.SetPosition({3, -1, -12});
    t.SetLocalEulerAngles({25, 0, 0});
    if (Camera* cam = camera.Get()) cam->orthographic = false;
    fov = 50;
    ApplyFov();
}

// Works out `target` in stages: it starts at the present position, and following, swinging around
// and standing on an object may replace it in that order, so the last one that applies decides.
// The position is written at the end, smoothed or directly. The preset is taken by reference, so
// changes to `p` last beyond the frame.
void CompleteCameraController::FollowPlayerPosition() {
    GameObject* fpObject = followPoint.Get();
    if (!fpObject) return;
    using namespace CameraRigMath;
    CAMPreset& p = currentPreset;
    Transform& t = GetTransform();
    const glm::vec3 fp = fpObject->transform.Position();
    const glm::vec3 cur = t.Position();
    const ValuesMeter* vm = VM.Get();
    const float vs = (vm ? vm->GetVelocity() : 0) / smoothVelocityScaler;
    const float bodyAngle = vm ? vm->GetVelocityAngleSafev2() : 0;
    const State state = SM ? SM->GetCurrentState() : State::STATE_GATE;
    // The share of the gap the angle smoothing closes per call: half of it, or the scaled speed,
    // up to 1, when the preset asks for that and the jumper moves.
    const float lerp = std::clamp(p.smoothCameraByVelocity && vs >= 0.001f ? vs : 0.5f, 0.0f, 1.0f);

    // Shadows reach as far as the jumper plus a margin, so they do not vanish when a camera stands
    // far away.
    RenderSettings::shadowDistance = ShadowsEnabled ? glm::length(fp - cur) + dist_offset : 0;
    // Starts from the preset's rotation again. The tilt in FollowPlayerLookAt is added to the
    // present rotation, and without this a camera that does not look at the jumper would roll
    // further frame after frame.
    t.SetLocalEulerAngles(p.rot.Vector3());
    glm::vec3 target = cur;
    if (p.follow) {
        target = fp + p.pos.Vector3();
        // Moved already here so that the field of view below is measured from the new position.
        if (!p.smooth) t.SetPosition(target);
    }
    fov = PresetFov(p, GlobalVariables::IsOrientationPortrait(), glm::length(t.Position() - fp));
    ApplyFov();

    if (p.compensateRotation || p.compensateRotationByVelocity) {
        float a = ConvertAngleSafe(p.compensateRotationByVelocity && vm ? vm->GetVelocityAngleSafe() : bodyAngle);
        if (p.compensateRotationAngleLerp) {
            // With a lerp of 0.5 and a steady angle of 20, the smoothed value goes from 0 to 10,
            // then 15. The result is remembered for the next call.
            a = angleCompensationLast + (a - angleCompensationLast) * lerp;
            angleCompensationLast = a;
        }
        // Replaces the following position computed above; SwingAroundTarget adds p.pos itself.
        target = SwingAroundTarget(p, fp, a, hujwie, state);
    }
    if (p.lookAtRotationSet) {
        float a = ConvertAngleSafe(bodyAngle);
        // Smoothed apart from the swing angle, with its own memory, since a preset can use both.
        angleLookAtCompensationLast += (a - angleLookAtCompensationLast) * lerp;
        // The aim is a point 5 units from the body along its angle, turned 45 degrees lower in the
        // air: an angle of 0 in flight gives about 3.54 ahead and 3.54 down.
        float theta = glm::radians(IsAirborne(state) ? angleLookAtCompensationLast - 45 : angleLookAtCompensationLast);
        lookAtObject = {fp.x + 5 * std::cos(theta), fp.y + 5 * std::sin(theta), fp.z};
    }
    if (p.SetOnGivenObject) {
        // Without the object (nor "Spine") a following camera keeps to the jumper's body, and a
        // fixed one has nowhere to go: it stays put.
        if (GameObject* object = setOnObject.Get())
            target = object->transform.Position() + p.pos.Vector3();
        else if (!p.follow)
            target = cur;
    }
    // Steering changes pos, which does not move a fixed camera on the slope; copied here, it turns
    // the view instead.
    if (p.OverrideLookAtWithOffsetPosition && !p.follow) p.lookAtOffset = p.pos;
    if (Shaker.Running()) {
        // One modifier drives both roughness and magnitude, so the shake grows with speed up to 90
        // km/h.
        float m = ShakeModifier(vm ? vm->GetVelocityKmH() : 0, p.ShakerScaleByVelocity);
        Shaker.SetScaleRoughness(m);
        Shaker.SetScaleMagnitude(m);
    }
    if (p.smooth && !resetInstantly) {
        // Below 0.001 the factor is 1: a factor of 0 would stop the camera short of a jumper at
        // rest.
        float f = p.smoothCameraByVelocity && vs >= 0.001f ? vs : 1.0f;
        t.SetPosition(SmoothTowards(cur, target, p.smoothScaling.Vector3(), f, Time::DeltaTime()));
    } else {
        t.SetPosition(target);
    }
}

void CompleteCameraController::FollowPlayerLookAt() {
    GameObject* fpObject = followPoint.Get();
    if (!fpObject) return;
    const CAMPreset& p = currentPreset;
    Transform& t = GetTransform();
    if (p.lookAt) {
        if (p.lookAtRotationSet) {
            // Here the offset shifts the point looked at, in world units.
            LookAt(t, lookAtObject + p.lookAtOffset.Vector3());
        } else {
            LookAt(t, fpObject->transform.Position());
            // Here the offset turns the view after aiming, by a third of its values: (3, -6, 0)
            // turns by 2 about x and 1 about y.
            t.Rotate({-p.lookAtOffset.y / 3, p.lookAtOffset.x / 3, p.lookAtOffset.z / 3});
        }
    }
    // Comes last because LookAt sets the whole rotation and would wipe out an earlier tilt.
    t.Rotate({0, 0, tlit.z});
}

void CompleteCameraController::SetProps(const CAMPreset& preset) {
    // Taken from the built-in table by type, not from `preset`, which may carry the player's
    // changes, so that RefreshReverse has fixed values to mirror.
    presetOriginal = CameraPresets::Get(preset.preset_type);
    currentPreset = preset;
    // Reads currentPreset, so it has to follow the assignment.
    RefreshCamPosition();
    SwitchShaker(true);
    RenderSettings::shadowDistance = currentPreset.shadowDistance;
    resetInstantly = true;
    // The callback is optional; it may be unset.
    if (lockTips) lockTips(currentPreset.lockTipsPosition);
}

// Looks for the name on the played hill first, so that a marker there wins over an object of the
// same name elsewhere, then in the whole scene. "Spine" is tried the same way after that; the
// result is null when neither exists.
GameObject* CompleteCameraController::FindPlacementObject(const std::string& name) const {
    for (const std::string& n : {name, std::string("Spine")}) {
        if (GameObject* hill = PlayedHill())
            if (GameObject* found = FindByName(hill->transform, n)) return found;
        if (GameObject* found = GameObject::Find(n)) return found;
    }
    return nullptr;
}

glm::vec3 CompleteCameraController::RefreshCamPosition() {
    const CAMPreset& p = currentPreset;
    Transform& t = GetTransform();
    // Looked up again for following cameras too, as they may ride on an object; the rest of the
    // method is for fixed ones.
    setOnObject = FindPlacementObject(p.GivenObjectName);
    if (p.follow) return t.Position();
    GameObject* hill = PlayedHill();
    // Any link of this chain may be missing, for instance before a hill is opened; a camera that
    // depends on the slope then stays where it is.
    CreateCollider* cc = hill ? hill->GetComponentInChildren<CreateCollider>(true) : nullptr;
    CreateColliderSlope* slope = cc ? cc->Slope() : nullptr;
    CreateColliderInrun* inRun = cc ? cc->InRun() : nullptr;
    if (p.HasSlopeBreakPointOffset()) {
        if (slope && inRun) {
            glm::vec3 b = slope->GetSlopeBreakPoint(p.SetOnSlopeBreakPointOffset.Vector3());
            float z = p.positionToSet ? p.positionToSet->z : 0;
            // x comes from the slope's break point and the height from the take-off, half a unit
            // above it. Only z of positionToSet counts here: a break point at z 10 with -50 puts
            // the camera at -40.
            t.SetPosition({b.x, inRun->IRD.takeoffPoint.y + 0.5f, b.z + z});
        }
    } else if (p.positionToSet) {
        t.SetPosition(p.positionToSet->Vector3());
    }
    return t.Position();
}

void CompleteCameraController::CamFollowing(State state, int overrideNumber) {
    if (!currentPreset.FollowOnTakeOff || currentPreset.follow) return;
    Log::Info("CAMX FOLLOW1: " + std::string(StateName(state)) + " " + std::to_string(overrideNumber) + " " +
              Flags(currentPreset));
    if (overrideNumber == 1) {
        currentPreset.follow = false;
    } else if (state == State::STATE_GATE) {
        currentPreset.follow = false;
        RefreshCamPosition();
    } else if (state == State::STATE_BOUNCE && followPoint) {
        currentPreset.follow = true;
        // Freezes the offset and rotation of this moment, so that the following starts from the
        // picture on screen without a jump. FollowPlayerPosition writes both back from the preset,
        // which is why they are stored there.
        currentPreset.pos = Vector3S(GetTransform().Position() - followPoint->transform.Position());
        currentPreset.rot = Vector3S(GetTransform().LocalEulerAngles());
    }
    Log::Info("CAMX FOLLOW2: " + std::string(StateName(state)) + " " + std::to_string(overrideNumber) + " " +
              Flags(currentPreset));
}

HillCameraControllerGameplay* CompleteCameraController::Presets() {
    // Looked up on first use and tried again while it is missing, so callers must handle null.
    if (!HCCG) {
        GameObject* object = GameObject::Find(HillCameraControllerGameplay::ObjectName);
        HCCG = object ? object->GetComponent<HillCameraControllerGameplay>() : nullptr;
    }
    return HCCG.Get();
}

void CompleteCameraController::SwitchTransmissionCamera(int to) {
    // `to` counts from SET1, so 0..2 covers the three hill cameras. Other presets ignore the
    // hill's transmission triggers.
    if (currentPreset.preset_type != CameraPreset::TRS || to < 0 || to > 2) return;
    HillCameraControllerGameplay* presets = Presets();
    if (!presets) return;
    presets->SetCameraPreset(static_cast<int>(CameraPreset::SET1) + to, false, false);
    // SetCameraPreset was asked for one of the SET cameras; the type goes back to TRS so that the
    // next trigger still passes the check above.
    currentPreset.preset_type = CameraPreset::TRS;
}

void CompleteCameraController::OnCameraTrigger(const GameObject& trigger) {
    GameObject* hill = PlayedHill();
    // Triggers that do not belong to the played hill are ignored.
    if (!hill || !trigger.transform.IsChildOf(hill->transform)) return;
    const std::string& name = trigger.Name();
    if (name == "CameraSwitch2")
        CamFollowing(State::STATE_GATE, 1);
    else if (name == "CameraSwitchTRS1")
        SwitchTransmissionCamera(0);
    else if (name == "CameraSwitchTRS2")
        SwitchTransmissionCamera(1);
    else if (name == "CameraSwitchTRS3")
        SwitchTransmissionCamera(2);
}

void CompleteCameraController::RefreshReverse() {
    CAMPreset& p = currentPreset;
    Transform& t = GetTransform();
    Log::Info("REFRESH REVERSE1 : " + std::to_string(p.isReversed));
    if (p.follow) {
        // Mirrors the built-in values rather than the current ones, so calling this twice does not
        // flip the picture back: z -12 becomes 12, and a yaw of 25 becomes 155. Steering along z
        // is lost in the process.
        p.pos.z = p.isReversed ? -presetOriginal.pos.z : presetOriginal.pos.z;
        p.rot.y = p.isReversed ? 180 - presetOriginal.rot.y : presetOriginal.rot.y;
    } else {
        // Puts the fixed camera at its unreversed place first, so that the sign change below
        // starts from there.
        glm::vec3 at = RefreshCamPosition();
        if (p.isReversed) t.SetPosition({at.x, at.y, -at.z});
    }
    if (ParallaxSystem* ps = Parallax()) ps->EnableParallaxOnSide(ParallaxSideNow());
    RefreshOffsets();
}

// Starts from the built-in side and swaps LEFT and RIGHT for a reversed camera, since it looks
// from the other side; BOTH needs no swap.
ParallaxSide CompleteCameraController::ParallaxSideNow() const {
    const ParallaxSide side = presetOriginal.side;
    if (!currentPreset.isReversed || side == ParallaxSide::BOTH) return side;
    return side == ParallaxSide::LEFT ? ParallaxSide::RIGHT : ParallaxSide::LEFT;
}

ParallaxSystem* CompleteCameraController::Parallax() {
    if (!PS)
        if (GameObject* holder = GameObject::Find(ParallaxSystem::ObjectName))
            PS = holder->GetComponent<ParallaxSystem>();
    return PS.Get();
}

void CompleteCameraController::RefreshOffsets() { GetTransform().SetLocalEulerAngles(currentPreset.rot.Vector3()); }

void CompleteCameraController::RefreshFlexibility() {
    CameraShaker* s = shaker.Get();
    if (!s) return;
    // Ends the old shake before starting the new one, or the two would add up. Clearing the handle
    // leaves none to scale at level 0.
    s->StopAll();
    Shaker = {};
    // Keeps a stored value inside the two tables of 13 entries.
    int level = std::clamp(GlobalVariables::GetSettings(SettingsType::CAMERA_FLEXIBILITY), 0, 12);
    if (level > 0)
        Shaker = s->StartShake(CameraRigMath::flex_magnitudes[level], CameraRigMath::flex_roughnesses[level], 0.1f);
}

void CompleteCameraController::RefreshPixelation() {
    Camera* cam = camera.Get();
    if (!cam) return;
    int level = std::clamp(GlobalVariables::GetSettings(SettingsType::CAMERA_PIXELATION), 0, 9);
    // Level 0 turns the effect off, and so does any scene but the play scene.
    cam->effects.pixelation = GlobalVariables::IsPlayScene() && level > 0;
    if (!cam->effects.pixelation) return;
    // Level 3 gives 0.5, blocks of 2 pixels; level 9 gives 0.2, blocks of 5.
    float scale = CameraRigMath::PixelScale(level);
    // The picture is drawn at `scale` of the screen's resolution: blocks of 1 / scale pixels.
    cam->effects.pixelSize = 1 / scale;
    Log::Info("pixelation scale: " + std::to_string(scale));
}

// Shakes at the given level and leaves the stored setting alone. Level 4, used for the threshold
// view, means a magnitude of 0.5 and a roughness of 0.2.
void CompleteCameraController::OverrideShaker(int level) {
    CameraShaker* s = shaker.Get();
    if (!s || !GlobalVariables::IsPlayScene()) return;
    level = std::clamp(level, 0, 12);
    Shaker = s->StartShake(CameraRigMath::flex_magnitudes[level], CameraRigMath::flex_roughnesses[level], 0.1f);
}

void CompleteCameraController::SetCameraHinge(CameraHinge hinge) {
    const bool changed = hinge != camHinge;
    // Set before the calls below, so that code they reach sees the new hinge.
    camHinge = hinge;
    if (ParallaxSystem* ps = changed ? Parallax() : nullptr) ps->RefeshParallaxScales();
    HillCameraControllerGameplay* presets = Presets();
    if (!presets) return;
    // The threshold view hides the player's choice behind CAM_3D and turns the camera button off;
    // another hinge loads the last saved settings and turns it back on.
    if (hinge == CameraHinge::THRESHOLD) {
        presets->SetCameraPreset(static_cast<int>(CameraPreset::CAM_3D), false, false);
        presets->TurnCameraButton(false);
        OverrideShaker(4);
    } else {
        presets->LoadLastCameraSettings();
        presets->TurnCameraButton(true);
    }
}

void CompleteCameraController::SwitchShaker(bool on) {
    if (CameraShaker* s = shaker.Get()) s->SetEnabled(on);
}

void CompleteCameraController::ReturnToLastPreset() {
    // Sends the working copy, with the changes made to it, back through the preset service.
    if (HillCameraControllerGameplay* presets = Presets()) presets->SetCameraPreset(currentPreset, false, true);
}

// Glides the preset's offset by one step. Directions 0 and 2 raise and lower y; 1 and 3 go
// opposite ways along x, or along z with SwitchXwithZ, and other numbers do nothing.
void CompleteCameraController::CameraSteering(int direction) {
    const CAMPreset& p = currentPreset;
    float start = 0;
    float step = stepDirection;
    switch (direction) {
    case 0: start = p.pos.y; break;
    case 2:
        start = p.pos.y;
        step = -step;
        break;
    case 1:
    case 3:
        if (p.SwitchXwithZ) {
            start = p.pos.z;
            // Direction 1 lowers z unless ReverseZ is set, while along x it adds unless ReverseX
            // is set. Direction 3 negates the outcome below.
            step = p.ReverseZ ? step : -step;
        } else {
            start = p.pos.x;
            step = p.ReverseX ? -step : step;
        }
        if (direction == 3) step = -step;
        break;
    default: return;
    }
    // Two glides would write the same offset in turn. The new one starts from the offset reached
    // so far, so the rest of an interrupted step is dropped.
    if (steering) StopCoroutine(steering);
    steering = StartCoroutine(SmoothPositionTransition(start, start + step, movementTime, direction));
}

Routine CompleteCameraController::SmoothPositionTransition(float start, float end, float duration, int direction) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        valueToChange = start + (end - start) * std::clamp(elapsed / duration, 0.0f, 1.0f);
        CameraPositionChange(direction);
        co_await NextFrame();
    }
    // The loop ends before it reaches the full duration, so the exact end value is written here. A
    // duration of 0 goes straight to it.
    valueToChange = end;
    CameraPositionChange(direction);
    steering = 0;
    // Saved once, when the glide is complete; an interrupted one does not get this far.
    if (HillCameraControllerGameplay* presets = Presets()) presets->SaveLastCameraSetings();
}

void CompleteCameraController::CameraPositionChange(int direction) {
    // Takes the other two axes from the current preset, so that changes made to them during the
    // glide are kept.
    glm::vec3 pos = currentPreset.pos.Vector3();
    if (direction == 0 || direction == 2)
        pos.y = valueToChange;
    else if (currentPreset.SwitchXwithZ)
        pos.z = valueToChange;
    else
        pos.x = valueToChange;
    // Limits all three axes, not just the steered one, to 25 units either way.
    pos = glm::clamp(pos, glm::vec3(-25.0f), glm::vec3(25.0f));
    SetOffsetDirectly(pos.x, pos.y, pos.z);
}

void CompleteCameraController::TlitChange(int direction) {
    if (direction == -1) tlit.z -= stepTlit;
    if (direction == 1) tlit.z += stepTlit;
    // Bounds the roll to 60 degrees either way. The copy in the preset below carries it along
    // wherever the preset is passed.
    tlit.z = std::clamp(tlit.z, -60.0f, 60.0f);
    currentPreset.camTlit.z = tlit.z;
}

void CompleteCameraController::SetOffsetDirectly(float x, float y, float z) {
    currentPreset.pos = Vector3S(glm::vec3(x, y, z));
    // Makes the next placement jump to the new offset; during a glide the steps themselves already
    // give a smooth motion.
    resetInstantly = true;
}

void CompleteCameraController::SetOffsetRotationDirectly(float x, float y, float z) {
    currentPreset.rot = Vector3S(glm::vec3(x, y, z));
    // Shows the new rotation at once instead of at the next placement.
    RefreshOffsets();
}

UniversalCameraControl* CompleteCameraController::GetControl() const { return UCC.Get(); }

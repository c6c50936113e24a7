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

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr glm::vec4 DefaultSky{177 / 255.0f, 226 / 255.0f, 239 / 255.0f, 1.0f};

GameObject* FindByName(const Transform& root, const std::string& name) {
    for (Transform* child : root.Children()) {
        if (child->Owner().Name() == name) return &child->Owner();
        if (GameObject* found = FindByName(*child, name)) return found;
    }
    return nullptr;
}

GameObject* PlayedHill() { return HillOpened::tr ? HillOpened::tr->hill_tr.Get() : nullptr; }

void LookAt(Transform& t, const glm::vec3& target) {
    glm::vec3 direction = target - t.Position();
    if (glm::length(direction) < 1e-4f) return;
    t.SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
}

std::string Flags(const CAMPreset& p) { return std::to_string(p.FollowOnTakeOff) + " " + std::to_string(p.follow); }

}  // namespace

CompleteCameraController* CompleteCameraController::Create() {
    GameObject* holder = GameObject::Create(ObjectName);
    CompleteCameraController* rig = holder->AddComponent<CompleteCameraController>();
    GameObject* main = GameObject::Create("Main Camera");
    main->SetParent(holder, false);
    main->SetTag("MainCamera");
    rig->camera = main->AddComponent<Camera>();
    rig->shaker = main->AddComponent<CameraShaker>();
    return rig;
}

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
    ShadowsEnabled = GlobalVariables::GetSettings(SettingsType::SHADOWS_QUALITY) != 0;
    RefreshOffsets();
}

void CompleteCameraController::FindJumper() {
    if (followPoint) return;
    GameObject* body = GameObject::Find(JumperObjectNames::PlayerBodyPath);
    if (!body) return;
    followPoint = body;
    VM = body->GetComponent<ValuesMeter>();
    SM = body->GetComponent<StateManager>();
    if (SM) {
        Ref<CompleteCameraController> self(this);
        stateListener = SM->AddStateListener([self](State state, bool, bool) {
            if (CompleteCameraController* rig = self.Get()) rig->CamFollowing(state, 0);
        });
    }
    body->AddComponent<CameraTriggerRelay>()->rig = this;
    resetInstantly = true;
}

void CompleteCameraController::OnDestroy() {
    if (StateManager* sm = SM.Get()) sm->RemoveStateListener(stateListener);
}

void CompleteCameraController::Update() {
    FindJumper();
    if (followPoint && (!currentPreset.follow || currentPreset.smooth)) FollowPlayerPosition();
}

void CompleteCameraController::LateUpdate() {
    if (!followPoint) return;
    if (currentPreset.follow && !currentPreset.smooth) FollowPlayerPosition();
    FollowPlayerLookAt();
    if (resetInstantly) {
        FollowPlayerPosition();
        resetInstantly = false;
    }
}

void CompleteCameraController::ApplyFov() {
    Camera* cam = camera.Get();
    if (!cam) return;
    if (cam->orthographic)
        cam->orthographicSize = fov;
    else
        cam->fieldOfView = fov;
}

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
    const float lerp = std::clamp(p.smoothCameraByVelocity && vs >= 0.001f ? vs : 0.5f, 0.0f, 1.0f);

    RenderSettings::shadowDistance = ShadowsEnabled ? glm::length(fp - cur) + dist_offset : 0;
    t.SetLocalEulerAngles(p.rot.Vector3());
    glm::vec3 target = cur;
    if (p.follow) {
        target = fp + p.pos.Vector3();
        if (!p.smooth) t.SetPosition(target);
    }
    fov = PresetFov(p, GlobalVariables::IsOrientationPortrait(), glm::length(t.Position() - fp));
    ApplyFov();

    if (p.compensateRotation || p.compensateRotationByVelocity) {
        float a = ConvertAngleSafe(p.compensateRotationByVelocity && vm ? vm->GetVelocityAngleSafe() : bodyAngle);
        if (p.compensateRotationAngleLerp) {
            a = angleCompensationLast + (a - angleCompensationLast) * lerp;
            angleCompensationLast = a;
        }
        target = SwingAroundTarget(p, fp, a, hujwie, state);
    }
    if (p.lookAtRotationSet) {
        float a = ConvertAngleSafe(bodyAngle);
        angleLookAtCompensationLast += (a - angleLookAtCompensationLast) * lerp;
        float theta = glm::radians(IsAirborne(state) ? angleLookAtCompensationLast - 45 : angleLookAtCompensationLast);
        lookAtObject = {fp.x + 5 * std::cos(theta), fp.y + 5 * std::sin(theta), fp.z};
    }
    if (p.SetOnGivenObject) {
        // Without the object (nor "Spine") there is nowhere to put the camera: it stays put.
        if (GameObject* object = setOnObject.Get())
            target = object->transform.Position() + p.pos.Vector3();
        else
            target = cur;
    }
    if (p.OverrideLookAtWithOffsetPosition && !p.follow) p.lookAtOffset = p.pos;
    if (Shaker.Running()) {
        float m = ShakeModifier(vm ? vm->GetVelocityKmH() : 0, p.ShakerScaleByVelocity);
        Shaker.SetScaleRoughness(m);
        Shaker.SetScaleMagnitude(m);
    }
    if (p.smooth && !resetInstantly) {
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
            LookAt(t, lookAtObject + p.lookAtOffset.Vector3());
        } else {
            LookAt(t, fpObject->transform.Position());
            t.Rotate({-p.lookAtOffset.y / 3, p.lookAtOffset.x / 3, p.lookAtOffset.z / 3});
        }
    }
    t.Rotate({0, 0, tlit.z});
}

void CompleteCameraController::SetProps(const CAMPreset& preset) {
    presetOriginal = CameraPresets::Get(preset.preset_type);
    currentPreset = preset;
    RefreshCamPosition();
    RenderSettings::shadowDistance = currentPreset.shadowDistance;
    resetInstantly = true;
}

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
    setOnObject = FindPlacementObject(p.GivenObjectName);
    if (p.follow) return t.Position();
    GameObject* hill = PlayedHill();
    CreateCollider* cc = hill ? hill->GetComponentInChildren<CreateCollider>(true) : nullptr;
    CreateColliderSlope* slope = cc ? cc->Slope() : nullptr;
    CreateColliderInrun* inRun = cc ? cc->InRun() : nullptr;
    if (p.HasSlopeBreakPointOffset()) {
        if (slope && inRun) {
            glm::vec3 b = slope->GetSlopeBreakPoint(p.SetOnSlopeBreakPointOffset.Vector3());
            float z = p.positionToSet ? p.positionToSet->z : 0;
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
        currentPreset.pos = Vector3S(GetTransform().Position() - followPoint->transform.Position());
        currentPreset.rot = Vector3S(GetTransform().LocalEulerAngles());
    }
    Log::Info("CAMX FOLLOW2: " + std::string(StateName(state)) + " " + std::to_string(overrideNumber) + " " +
              Flags(currentPreset));
}

void CompleteCameraController::SwitchTransmissionCamera(int to) {
    if (currentPreset.preset_type != CameraPreset::TRS || to < 0 || to > 2) return;
    GameObject* object = GameObject::Find(HillCameraControllerGameplay::ObjectName);
    HillCameraControllerGameplay* presets = object ? object->GetComponent<HillCameraControllerGameplay>() : nullptr;
    if (!presets) return;
    presets->SetCameraPreset(static_cast<int>(CameraPreset::SET1) + to, false, false);
    currentPreset.preset_type = CameraPreset::TRS;
}

void CompleteCameraController::OnCameraTrigger(const GameObject& trigger) {
    GameObject* hill = PlayedHill();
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
        p.pos.z = p.isReversed ? -presetOriginal.pos.z : presetOriginal.pos.z;
        p.rot.y = p.isReversed ? 180 - presetOriginal.rot.y : presetOriginal.rot.y;
    } else {
        glm::vec3 at = RefreshCamPosition();
        if (p.isReversed) t.SetPosition({at.x, at.y, -at.z});
    }
    RefreshOffsets();
}

void CompleteCameraController::RefreshOffsets() { GetTransform().SetLocalEulerAngles(currentPreset.rot.Vector3()); }

void CompleteCameraController::RefreshFlexibility() {
    CameraShaker* s = shaker.Get();
    if (!s) return;
    s->StopAll();
    Shaker = {};
    int level = std::clamp(GlobalVariables::GetSettings(SettingsType::CAMERA_FLEXIBILITY), 0, 12);
    if (level > 0)
        Shaker = s->StartShake(CameraRigMath::flex_magnitudes[level], CameraRigMath::flex_roughnesses[level], 0.1f);
}

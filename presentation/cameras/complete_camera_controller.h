// CompleteCameraController: the gameplay camera rig on "CameraHolder" in the play scene. Each
// frame it places itself by the current camera preset (a fixed offset from the jumper, a fixed
// place by the hill, a place on a named object, or a point swung around the jumper), smooths the
// move, looks at the jumper, sets the field of view and the shadow distance, and scales the shake
// of its child "Main Camera" by the jumper's speed. It hears the jumper's state changes and the
// hill's camera triggers. HillCameraControllerGameplay hands it the presets; the venue loader's
// hook gives it the sky colour.
#pragma once

#include "engine/anim/camera_shaker.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "jumper/states/state.h"
#include "presentation/cameras/camera_presets.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <optional>

class HillCameraControllerGameplay;
class ParallaxSystem;
class StateManager;
class UniversalCameraControl;
class ValuesMeter;

// NORMAL: the player's preset films the jump; THRESHOLD: a fixed view while the results show.
enum class CameraHinge { NORMAL = 0, THRESHOLD = 1 };

class CompleteCameraController : public Component {
public:
    static constexpr const char* ObjectName = "CameraHolder";

    // Creates the rig with its child "Main Camera" (camera and shake).
    static CompleteCameraController* Create();
    // The rig of the current scene, if it has one.
    static CompleteCameraController* Find();
    // The sky colour of the play scene's camera; a fixed light blue when none is given.
    static void CamBackgroundPass(std::optional<glm::vec4> sky, bool atCreation);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Takes `preset` as the one to film with (a copy; the table entry of its type is kept aside).
    // The take-off tips are told whether this preset keeps them in the middle of the screen.
    void SetProps(const CAMPreset& preset);
    std::function<void(bool lock)> lockTips;
    bool LocksTips() const { return currentPreset.lockTipsPosition; }
    // A preset that starts following at take-off: fixed at the gate, following from the take-off;
    // `overrideNumber` 1 stops it following.
    void CamFollowing(State state, int overrideNumber);
    // The broadcast preset cuts to set-up `to` (0..2) when the jumper passes a camera trigger.
    void SwitchTransmissionCamera(int to);
    // A trigger the jumper's body entered; only the played hill's camera triggers count (the
    // venue's other hills share the play plane).
    void OnCameraTrigger(const GameObject& trigger);
    // The next placement skips smoothing.
    void ResetCameraInstantly() { resetInstantly = true; }
    // Puts a fixed camera at its place; returns the rig's position.
    glm::vec3 RefreshCamPosition();
    // Mirrors the camera to the other side of the play plane, or back, and shows the background
    // on the side the camera now looks at.
    void RefreshReverse();
    // The background side the camera looks at: the preset's, swapped when reversed.
    ParallaxSide ParallaxSideNow() const;
    // The play scene's background on "Parallax", once it is built.
    ParallaxSystem* Parallax();
    // Restarts the shake at the current orientation's shake level.
    void RefreshFlexibility();
    void RefreshOffsets();
    // Restarts the picture's pixelation at the current orientation's level.
    void RefreshPixelation();
    // A further shake of `level` on top of the running one.
    void OverrideShaker(int level);

    // From the competition loop: NORMAL when an attempt opens, THRESHOLD with the results.
    void SetCameraHinge(CameraHinge hinge);
    void RefreshCamera() { SetCameraHinge(camHinge); }
    CameraHinge Hinge() const { return camHinge; }

    // The free camera: the shake stops while it flies, and the preset films again afterwards.
    void SwitchShaker(bool on);
    void ReturnToLastPreset();

    // The camera panel's adjustments of the current preset. Steering 0 raises, 2 lowers, 1 and 3
    // move sideways, over a short glide, and stores the preset at its end; tilt -1 and 1 roll.
    void CameraSteering(int direction);
    void TlitChange(int direction);
    void SetOffsetDirectly(float x, float y, float z);
    void SetOffsetRotationDirectly(float x, float y, float z);

    Camera* GetCamera() const { return camera.Get(); }
    UniversalCameraControl* GetControl() const;
    float Fov() const { return fov; }

    CAMPreset presetOriginal = CameraPresets::Get(CameraPresets::defaultPreset);
    CAMPreset currentPreset = presetOriginal;
    glm::vec3 tlit{0.0f};
    // An extra angle added to the swing-around placement.
    float hujwie = 0;

private:
    void FindJumper();
    GameObject* FindPlacementObject(const std::string& name) const;
    void ApplyFov();
    void FollowPlayerPosition();
    void FollowPlayerLookAt();
    void PlaceFreeCamera();
    void PlaceThreshold();
    HillCameraControllerGameplay* Presets();
    Routine SmoothPositionTransition(float start, float end, float duration, int direction);
    void CameraPositionChange(int direction);

    Ref<Camera> camera;
    Ref<UniversalCameraControl> UCC;
    Ref<HillCameraControllerGameplay> HCCG;
    Ref<ParallaxSystem> PS;
    CameraHinge camHinge = CameraHinge::NORMAL;
    RoutineHandle steering = 0;
    float valueToChange = 0;
    static constexpr float stepTlit = 2.5f;
    static constexpr float stepDirection = 1;
    static constexpr float movementTime = 0.15f;
    Ref<CameraShaker> shaker;
    CameraShakeHandle Shaker;
    Ref<GameObject> followPoint;
    Ref<ValuesMeter> VM;
    Ref<StateManager> SM;
    int stateListener = 0;
    Ref<GameObject> setOnObject;
    bool ShadowsEnabled = true;
    bool resetInstantly = false;
    float fov = 100;
    glm::vec3 lookAtObject{0.0f};
    float angleCompensationLast = 0;
    float angleLookAtCompensationLast = 0;
    static constexpr float smoothVelocityScaler = 50;
    static constexpr int dist_offset = 300;
};

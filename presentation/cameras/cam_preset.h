// Area presentation/cameras: the play scene's cameras.
// CAMPreset: one gameplay camera set-up (where the rig stands, what it looks at, its field of view
// and shake), the record the preset table, the stored per-orientation camera and the camera rig
// share. Its JSON form is what the settings store keeps for each screen orientation.
#pragma once

#include "engine/serial/json.h"
#include "hill/records/vector3_s.h"

#include <cfloat>
#include <optional>
#include <string>
#include <vector>

enum class CameraPreset {
    CAM_3D = 0,
    CAM_3D_PLUS = 1,
    CAM_2D = 2,
    CAM_2D_PLUS = 3,
    CAM1 = 4,
    CAM2 = 5,
    CAM3 = 6,
    CAM4 = 7,
    CAM5 = 8,
    TPP1 = 9,
    TPP2 = 10,
    FPP = 11,
    GOPRO = 12,
    TV1 = 13,
    TV2 = 14,
    TV3 = 15,
    TV4 = 16,
    FOL = 17,
    DNMC = 18,
    LIVE1 = 19,
    LIVE2 = 20,
    SET1 = 21,
    SET2 = 22,
    SET3 = 23,
    TRS = 24,
};
inline constexpr int CameraPresetCount = 25;

// Camera panel groups a preset can hide.
enum class CameraControllerProperty { POSITION = 0, ZOOM = 1, NONE = 2 };

// Which side's background layers are shown.
enum class ParallaxSide { LEFT = 0, RIGHT = 1, BOTH = 2 };

struct CAMPreset {
    static constexpr float defPerspPort = 100;
    static constexpr float defPerspLand = 50;
    static constexpr float defOrtoPort = 12;
    static constexpr float defOrtoLand = 5;
    // A slope offset with this in every component is unset.
    static constexpr float Unset = -FLT_MAX;

    CAMPreset() = default;
    CAMPreset(CameraPreset type, std::string name, bool orthographic, Vector3S rot, Vector3S pos, bool follow,
              bool lookAt, float farPlane, float shadowDistance, bool compensateRotation, bool smooth,
              std::optional<Vector3S> positionToSet = std::nullopt);

    CameraPreset preset_type = CameraPreset::CAM_3D_PLUS;
    bool isOrtographic = false;
    Vector3S rot;
    Vector3S pos;
    float farPlane = 0;
    bool follow = false;
    bool lookAt = false;
    bool compensateRotation = false;
    bool smooth = false;
    bool fovScaling = true;
    bool fovScalingByDistance = false;
    float maxFovValue = 150;
    std::optional<Vector3S> positionToSet;
    Vector3S smoothScaling{15, 3, 3};
    ParallaxSide side = ParallaxSide::LEFT;
    float shadowDistance = 0;
    Vector3S lookAtOffset;
    bool SetOnGivenObject = false;
    std::string GivenObjectName = "Head";
    bool isReversed = false;
    std::string name;
    int flexibility = 0;
    bool OverrideLookAtWithOffsetPosition = false;
    bool FollowOnTakeOff = false;
    float fov_default_port = defPerspPort;
    float fov_default_land = defPerspLand;
    Vector3S SetOnSlopeBreakPointOffset{Unset, Unset, Unset};
    bool SwitchXwithZ = false;
    bool ReverseX = false;
    bool ReverseZ = false;
    float compensateRotationDistance = 3;
    bool compensateRotationByVelocity = false;
    bool compensateRotationAngleLerp = true;
    bool smoothCameraByVelocity = false;
    bool lookAtRotationSet = false;
    std::vector<CameraControllerProperty> propsToBlock;
    float zoom = 1;
    bool ShakerScaleByVelocity = false;
    Vector3S camTlit;
    bool lockTipsPosition = false;
    bool fish_eye = false;

    bool HasSlopeBreakPointOffset() const;

    bool operator==(const CAMPreset&) const = default;
};

Json CAMPresetToJson(const CAMPreset& preset);
// Nothing when a member is missing or of the wrong kind.
std::optional<CAMPreset> CAMPresetFromJson(const Json& json);

/*
 * Computes the numbers the camera rig applies in a frame: angles, field of view, shake strength,
 * picture scale and positions. The functions keep no state; the rig passes in the previous
 * smoothed values itself.
 */
#include "presentation/cameras/camera_rig_math.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace CameraRigMath {

float ConvertAngleSafe(float degrees) {
    // One turn is taken off before the clamp: 300 reads as -60, while 200 becomes -160 and is held
    // at -90.
    float a = (degrees > -90 && degrees < 90) ? degrees : degrees - 360;
    return std::clamp(a, -90.0f, 90.0f);
}

float MaxFovOf(const CAMPreset& preset) {
    return (preset.fish_eye ? MaxFovFishEye : MaxFov) / (preset.isOrtographic ? 3.0f : 1.0f);
}

namespace {
float ControlFov(const CAMPreset& preset, float fov) { return std::clamp(fov, 1.0f, MaxFovOf(preset)); }
}  // namespace

float PresetFov(const CAMPreset& preset, bool portrait, float distance) {
    // A distance of 0 divides to infinity, which the clamp turns into maxFovValue.
    float fov = preset.fovScalingByDistance ? std::clamp(FixedSize / distance, 0.01f, preset.maxFovValue)
                                            : (portrait ? preset.fov_default_port : preset.fov_default_land);
    fov = ControlFov(preset, fov);
    // A zoom of 1.2 divides by about 2.07, so 50 becomes about 24.
    if (preset.fovScaling) fov = ControlFov(preset, fov / std::pow(preset.zoom, 4.0f));
    return fov;
}

float ShakeModifier(float kmh, bool scaleByVelocity) {
    float m = std::clamp(kmh / 90.0f, 0.0f, 1.0f);
    // At 45 km/h the result is 0.5 when scaled by velocity and 0.75 otherwise.
    float base = scaleByVelocity ? 0.0f : 0.5f;
    return base + m * (1 - base);
}

float PixelScale(int level) {
    float l = std::clamp(static_cast<float>(level), 1.0f, 9.0f);
    return l <= 3 ? 1 - (l - 1) * 0.25f : 0.5f - (l - 3) * 0.05f;
}

bool IsAirborne(State state) {
    return state == State::STATE_INAIR || state == State::STATE_PREBOUNCE || state == State::STATE_BOUNCE ||
           state == State::STATE_FLYING;
}

glm::vec3 SwingAroundTarget(const CAMPreset& preset, const glm::vec3& followPoint, float angle, float extraAngle,
                            State state) {
    float k = 10;
    if (IsAirborne(state))
        k = (preset.compensateRotation ? -30.0f : 0.0f) + (preset.compensateRotationByVelocity ? 10.0f : 0.0f);
    // The half turn puts the camera behind the jumper: on the ground at angle 0 with a radius of
    // 2, theta is -170 degrees, about 1.97 back and 0.35 down.
    float theta = glm::radians(angle + extraAngle - 180 + k);
    float r = preset.compensateRotationDistance;
    return followPoint + preset.pos.Vector3() + glm::vec3(r * std::cos(theta), r * std::sin(theta), 0);
}

glm::vec3 SmoothTowards(const glm::vec3& current, const glm::vec3& target, const glm::vec3& rates, float factor,
                        float deltaTime) {
    // Held at 1 so that a long frame lands on the target instead of passing it.
    glm::vec3 t = glm::clamp(factor * deltaTime * rates, glm::vec3(0), glm::vec3(1));
    return current + (target - current) * t;
}

}  // namespace CameraRigMath

std::optional<glm::quat> CameraRigMath::LookRotation(const glm::vec3& from, const glm::vec3& target) {
    glm::vec3 direction = target - from;
    // Normalizing a zero vector would give NaN; without a result the caller keeps its rotation.
    if (glm::length(direction) < 1e-4f) return std::nullopt;
    return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
}

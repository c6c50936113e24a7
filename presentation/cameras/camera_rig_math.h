// The camera rig's per-frame arithmetic, kept free of scene objects so that it can be checked
// as tables: jumper angles as the rig reads them, the field of view, the shake by speed, the
// swing-around placement and the per-axis smoothing. CompleteCameraController uses it.
#pragma once

#include "jumper/states/state.h"
#include "presentation/cameras/cam_preset.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <optional>

namespace CameraRigMath {
// Numerator of the distance-scaled field of view.
inline constexpr float FixedSize = 1000;
// The camera control's widest field of view, and the fish-eye cameras' one.
inline constexpr float MaxFov = 110;
inline constexpr float MaxFovFishEye = 125;

// Shake magnitude and roughness per shake level ("flexibility") 0..12.
inline constexpr std::array<float, 13> flex_magnitudes{0, 0.1f, 0.2f,  0.25f, 0.5f, 0.5f, 0.75f,
                                                       1, 1,    1.25f, 1.5f,  1.5f, 2.5f};
inline constexpr std::array<float, 13> flex_roughnesses{0,     0.1f,  0.1f,  0.2f,  0.2f, 0.25f, 0.25f,
                                                        0.25f, 0.35f, 0.35f, 0.35f, 0.5f, 0.75f};

// A jumper angle folded into -90..90 degrees (350 reads as -10, 100 as -90).
float ConvertAngleSafe(float degrees);

// The camera control's widest field of view under `preset`; an orthographic size is a third of it.
float MaxFovOf(const CAMPreset& preset);

// The field of view (or orthographic size) the preset films with at `distance` metres from the
// jumper: the orientation's default or the distance-scaled one, divided by zoom to the 4th when
// the preset scales it, each step held within the camera control's limits.
float PresetFov(const CAMPreset& preset, bool portrait, float distance);

// The roughness and magnitude modifier of the running shake at `kmh`.
float ShakeModifier(float kmh, bool scaleByVelocity);

// The share of the screen's resolution the picture is drawn at, by pixelation level: through
// (1, 1), (3, 0.5) and (9, 0.2), flat beyond both ends.
float PixelScale(int level);

// Whether the jumper is between take-off and landing, where the swing-around camera turns.
bool IsAirborne(State state);

// Where a swing-around camera stands: `angle` is the jumper's (smoothed) angle in degrees.
glm::vec3 SwingAroundTarget(const CAMPreset& preset, const glm::vec3& followPoint, float angle, float extraAngle,
                            State state);

// The rotation of a camera at `from` that looks at `target` with the world's up kept up; none
// when the two points coincide.
std::optional<glm::quat> LookRotation(const glm::vec3& from, const glm::vec3& target);

// One frame of per-axis smoothing from `current` towards `target`.
glm::vec3 SmoothTowards(const glm::vec3& current, const glm::vec3& target, const glm::vec3& rates, float factor,
                        float deltaTime);
}  // namespace CameraRigMath

// The arithmetic of the arrange gizmo, apart from any scene: how big it is drawn at a distance
// from the camera, how far a move may go, and the scale an object may take.
#pragma once

#include <glm/glm.hpp>

namespace ArrangeMath {

// An object smaller than this on an axis could no longer be seen, picked or undone by the gizmo.
inline constexpr float MinScale = 0.01f;
inline constexpr float AxisMoveRange = 700;
inline constexpr float CubeMoveRange = 1500;
inline constexpr float RotationStep = 5;
inline constexpr float ScaleStep = 0.1f;

// The gizmo's size factor at `distance` metres from the camera: 0 m 0.1, 150 m to 200 m 1,
// 350 m and beyond 2, linear between.
float DistanceScale(float distance);
// Every axis at or above MinScale; a value that is not a number becomes MinScale.
glm::vec3 ClampScale(glm::vec3 scale);
// What cancels an object's scale on the gizmo under it; finite whatever the object holds.
glm::vec3 InverseScale(glm::vec3 scale);
// Finite on every axis: a transform written from it cannot poison the scene.
bool IsFinite(glm::vec3 v);

}  // namespace ArrangeMath

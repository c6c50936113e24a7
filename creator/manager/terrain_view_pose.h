// TerrainViewPose: where the creator's camera stands on its terrain screens: high in front of the
// edited hill and off to the side of its landing, looking at the hill's middle, far enough back to
// show the venue's land around it. The creator controller applies it when a terrain screen opens.
#pragma once

#include <glm/vec3.hpp>

#include <functional>
#include <optional>

struct CameraPose {
    glm::vec3 position{0.0f};
    glm::vec3 lookAt{0.0f};
};

// The ground height at (x, z), or none off the terrain.
using GroundHeight = std::function<std::optional<float>(float x, float z)>;

// `gate` and `landing` are the hill's top and the point of its landing slope to frame, in world
// space with the profile in the x-y plane. The eye rises until its sight of the hill's middle
// clears the ground.
CameraPose TerrainViewPose(glm::vec3 gate, glm::vec3 landing, const GroundHeight& ground);

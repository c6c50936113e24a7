#include "creator/manager/terrain_view_pose.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {

// A small hill is still seen from far enough to show the land beside it.
constexpr float SmallestSpan = 80;
// Back from the profile's plane (the side the creator's camera looks at the profile from), up and
// down the hill, in hill spans: about 30 degrees down onto the hill.
constexpr glm::vec3 EyeInSpans{0.3f, 0.8f, -1.4f};
// The sight aims this far below the hill's middle, so the hill sits in the upper part of the
// picture, clear of the tools' panel along the bottom in portrait.
constexpr float AimBelowInSpans = 0.2f;
constexpr float Clearance = 10;
constexpr int RaiseSteps = 40;

// Sampled in twentieths of the sight line, short of its last tenth, where it comes down to the
// ground at the hill.
bool SightClears(glm::vec3 eye, glm::vec3 target, const GroundHeight& ground) {
    for (int i = 1; i < 19; ++i) {
        const glm::vec3 p = eye + (target - eye) * (static_cast<float>(i) / 20);
        const std::optional<float> height = ground ? ground(p.x, p.z) : std::nullopt;
        if (height && p.y < *height + Clearance) return false;
    }
    return true;
}

}  // namespace

CameraPose TerrainViewPose(glm::vec3 gate, glm::vec3 landing, const GroundHeight& ground) {
    const glm::vec3 middle = (gate + landing) * 0.5f;
    const float span = std::max(glm::distance(gate, landing), SmallestSpan);
    const glm::vec3 target = middle - glm::vec3(0, AimBelowInSpans * span, 0);
    glm::vec3 eye = middle + EyeInSpans * span;
    const float raise = 0.1f * span;
    for (int step = 0; step < RaiseSteps && !SightClears(eye, middle, ground); ++step) eye.y += raise;
    return {eye, target};
}

/*
 * Lists enabled lights in order of enabling and serves the front one as main, or null.
 */
#include "engine/render/light.h"

#include "engine/core/game_object.h"

#include <algorithm>

namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

Light* Light::MainLight() { return Registry().empty() ? nullptr : Registry().front(); }
void Light::OnEnable() { Registry().push_back(this); }
// A light enabled again goes to the back, behind the others.
void Light::OnDisable() { std::erase(Registry(), this); }
glm::vec3 Light::Direction() const { return GetTransform().Forward(); }

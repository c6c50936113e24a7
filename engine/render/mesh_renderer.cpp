#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"

#include <algorithm>

namespace {
// A disabled renderer leaves a hole that is closed later, all holes at once and in order: a
// scene's teardown disables thousands of renderers, and erasing each would walk the list each time.
struct Registry {
    std::vector<MeshRenderer*> renderers;
    size_t holes = 0;
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

void MeshRenderer::CloseHoles() {
    Registry& registry = TheRegistry();
    std::erase(registry.renderers, nullptr);
    registry.holes = 0;
    for (size_t i = 0; i < registry.renderers.size(); ++i) registry.renderers[i]->registryIndex = i;
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    if (TheRegistry().holes > 0) CloseHoles();
    return TheRegistry().renderers;
}

void MeshRenderer::OnEnable() {
    registryIndex = TheRegistry().renderers.size();
    TheRegistry().renderers.push_back(this);
}

void MeshRenderer::OnDisable() {
    Registry& registry = TheRegistry();
    if (registryIndex >= registry.renderers.size() || registry.renderers[registryIndex] != this) return;
    registry.renderers[registryIndex] = nullptr;
    if (++registry.holes > registry.renderers.size() / 2) CloseHoles();
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial() const {
    static const std::shared_ptr<Material> none;
    return materials.empty() ? none : materials.front();
}

const Material* MeshRenderer::MaterialFor(int submesh) const {
    if (materials.empty()) return nullptr;
    return materials[std::min<size_t>(static_cast<size_t>(std::max(submesh, 0)), materials.size() - 1)].get();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {GetTransform().Position(), glm::vec3(0.0f)};
    return mesh->GetBounds().Transformed(GetTransform().LocalToWorldMatrix());
}

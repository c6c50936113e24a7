#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"

#include <algorithm>

namespace {
std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Registry(); }
void MeshRenderer::OnEnable() { Registry().push_back(this); }
void MeshRenderer::OnDisable() { std::erase(Registry(), this); }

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

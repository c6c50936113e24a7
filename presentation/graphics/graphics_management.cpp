#include "presentation/graphics/graphics_management.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "foundation/settings/global_variables.h"

namespace {

template <class Renderer>
void SetCasting(const std::vector<Ref<Renderer>>& renderers, ShadowCastingMode mode) {
    for (const Ref<Renderer>& renderer : renderers)
        if (Renderer* r = renderer.Get()) r->shadowCastingMode = mode;
}

}  // namespace

// Only the marked roots' trees are walked, in the order of a search of the whole world.
void GraphicsManagement::FindAll() {
    MRs.clear();
    SMRs.clear();
    for (GameObject* root : World::Current().Roots(true)) {
        if (root->IsDestroyRequested() || !root->GetComponent<IgnoreShadowDisabling>()) continue;
        for (MeshRenderer* renderer : root->GetComponentsInChildren<MeshRenderer>(true)) MRs.emplace_back(renderer);
        for (SkinnedMeshRenderer* renderer : root->GetComponentsInChildren<SkinnedMeshRenderer>(true))
            SMRs.emplace_back(renderer);
    }
}

void GraphicsManagement::TurnShadows(State state) {
    // Shadows show only in a drawn frame; headless, the search for the renderers is spared.
    if (!Renderer::FramesDrawn() || GlobalVariables::GetSettings(SettingsType::SHADOWS_TYPE) == 1) return;
    if (state == State::STATE_GATE) {
        FindAll();
        SetCasting(MRs, ShadowCastingMode::OFF);
        SetCasting(SMRs, ShadowCastingMode::OFF);
    } else if (state == State::STATE_INAIR || state == State::STATE_BOUNCE) {
        SetCasting(MRs, ShadowCastingMode::TWO_SIDED);
        SetCasting(SMRs, ShadowCastingMode::TWO_SIDED);
    }
}

void GraphicsManagement::Reset() {
    MRs.clear();
    SMRs.clear();
}

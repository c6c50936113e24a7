/*
 * Keeps one brush sphere and shows it by giving it a size, or hides it by scaling it to 0.
 * Spawning, hiding and unspawning each go through ArrowsCheckInstantiate first, so they do not
 * depend on OnStart having run. If the template yields no object, the reference stays empty, the
 * callers do nothing, and the next call tries again.
 */
#include "creator/shaper/hc_shaper_manager.h"

#include "creator/shaper/mrm_tool_manager.h"
#include "creator/shaper/sheet_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/mesh_renderer.h"

namespace {
constexpr const char* TerrainGeneratorName = "TerrainGenerator";
constexpr const char* FreeObjectsName = "FreeObjects";
}  // namespace

void HCShaperManager::ArrowsCheckInstantiate() {
    if (!sphere) {
        SheetTemplates::Ensure();
        GameObject* made = Templates::Instantiate(SheetTemplates::SpherePath);
        sphere = made;
        mr = made ? made->GetComponentInChildren<MeshRenderer>(true) : nullptr;
        // A new sphere starts at scale 0, so it stays unseen until the brush first has a point to
        // show.
        if (made) made->transform.SetLocalScale(glm::vec3(0.0f));
    }
    if (!TG) TG = GameObject::Find(TerrainGeneratorName);
    if (!FO) FO = GameObject::Find(FreeObjectsName);
}

void HCShaperManager::SpawnArrowsAtPoint(glm::vec3 pt) {
    ArrowsCheckInstantiate();
    GameObject* shown = sphere.Get();
    if (!shown) return;
    // A radius of 10 gives a scale of 22, which is the brush's diameter of 20 plus a tenth.
    shown->transform.SetLocalScale(glm::vec3(MRMToolManager::rad * DiameterPerRadius));
    shown->transform.SetPosition(pt);
    if (MeshRenderer* renderer = mr.Get(); renderer && renderer->GetMaterial())
        renderer->GetMaterial()->color = SphereColour;
}

void HCShaperManager::HideArrows() {
    ArrowsCheckInstantiate();
    if (GameObject* shown = sphere.Get()) shown->transform.SetLocalScale(glm::vec3(0.0f));
}

void HCShaperManager::UnspawnArrows() {
    ArrowsCheckInstantiate();
    if (GameObject* shown = sphere.Get()) {
        shown->SetParent(nullptr, true);
        shown->transform.SetLocalScale(glm::vec3(0.0f));
    }
}

/*
 * Gives the object generators their terrain settings, count limits and model instances, so that
 * they need not reach into the venue, settings or renderer themselves.
 */
#include "terrain/forest/forest_slots.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings.h"
#include "hill/venue/hill_opened.h"

namespace ForestSlots {

const TerrainProperties& OpenTerrain() {
    // Static, so the returned reference stays valid after the call; the venue's own terrain lasts
    // only as long as that venue.
    static const TerrainProperties defaults;
    return HillOpened::current_complex ? HillOpened::current_complex->terrain : defaults;
}

int ForestCountMax() {
    return Settings::GetForestCountMax(GlobalVariables::GetSettings(SettingsType::FOREST_COUNT_MAX));
}

int FreeObjectsCountMax() {
    return Settings::GetFreeeObjectsCountMax(GlobalVariables::GetSettings(SettingsType::FREEOBJECTS_COUNT_MAX));
}

GameObject* Spawn(const ModelData& model, GameObject* parent) {
    const std::vector<GameObject*> roots = ModelFile::Instantiate(model, parent);
    // A model that yields no roots still gets an empty object under its name, so callers can place
    // the result without a check.
    return roots.empty() ? GameObject::Create(model.name, parent) : roots.front();
}

GameObject* SpawnTree(const ModelData& model, GameObject* parent, const ModelNode& placement) {
    return ModelFile::InstantiateAt(model, parent, Renderer::FramesDrawn(), placement);
}

}  // namespace ForestSlots

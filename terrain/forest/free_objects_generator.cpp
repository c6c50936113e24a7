#include "terrain/forest/free_objects_generator.h"

#include "engine/core/game_object.h"
#include "foundation/settings/global_variables.h"
#include "terrain/forest/forest_generator_helper.h"
#include "terrain/forest/forest_slots.h"

namespace {

void TagAll(GameObject& object) {
    object.SetTag(FreeObjectsGenerator::FreeObjectTag);
    for (Transform* child : object.transform.Children()) TagAll(child->Owner());
}

}  // namespace

void FreeObjectsGenerator::LoadObjects() {
    const TerrainProperties& terrain = ForestSlots::OpenTerrain();
    objectsPrefabs.clear();
    objectsArrayIDs.clear();
    objectsPrefabsParams = terrain.objects_prefabs_params.value_or(std::vector<PrefabParameters>{});
    if (!terrain.objects_prefabs) return;
    const auto& slots = *terrain.objects_prefabs;
    for (size_t k = 0; k < slots.size(); ++k) {
        objectsPrefabs.push_back(ForestGeneratorHelper::GetObject(slots[k]));
        objectsArrayIDs.push_back(static_cast<int>(k));
    }
}

GameObject* FreeObjectsGenerator::Generate(const FloatMap&) {
    LoadObjects();
    GameObject* root = GameObject::Create("FreeObjects");
    if (objectsPrefabs.empty()) return root;
    const int max = ForestSlots::FreeObjectsCountMax();
    const bool playScene = GlobalVariables::IsPlayScene();
    int counted = 0;
    for (size_t k = 0;
         k < objectsPrefabs.size() && counted < max && k < TerrainPropertiesVariables::objectsPrefabsCount; ++k) {
        if (!objectsPrefabs[k]) continue;
        const PrefabParameters parameters =
            k < objectsPrefabsParams.size() ? objectsPrefabsParams[k] : PrefabParameters{};
        GameObject* object = ForestSlots::Spawn(*objectsPrefabs[k], root);
        object->transform.SetLocalPosition(ForestSlots::ToVec3(parameters.position));
        object->transform.SetLocalEulerAngles(ForestSlots::ToVec3(parameters.rotation));
        object->transform.SetLocalScale(ForestSlots::ToVec3(parameters.scale));
        TagAll(*object);
        freeObjects.emplace_back(object);
        if (playScene) ++counted;
    }
    return root;
}

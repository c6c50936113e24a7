/*
 * Rebuilds the venue's hand-placed objects from its stored slots. Generate reloads the slots,
 * spawns each usable template under a common root, applies the stored transform, and then tags and
 * marks the object with its slot number. While arranging, it also adds a collider built from the
 * object's meshes. Results collect in freeObjects until Clear is called.
 */
#include "terrain/forest/free_objects_generator.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/settings/global_variables.h"
#include "terrain/forest/forest_generator_helper.h"
#include "terrain/forest/forest_slots.h"
#include "terrain/forest/properities_free_object.h"

namespace {

// Tags the whole subtree, so a part found deep inside an object carries the same tag as its root.
void TagAll(GameObject& object) {
    object.SetTag(FreeObjectsGenerator::FreeObjectTag);
    for (Transform* child : object.transform.Children()) TagAll(child->Owner());
}

// One collider over every mesh of the object, in the root's own space, so a ray finds the object
// wherever it is turned, scaled or moved.
void AddArrangeCollider(GameObject& root) {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;
    const glm::mat4 toRoot = root.transform.WorldToLocalMatrix();
    for (MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true)) {
        const Mesh* mesh = renderer->GetMesh().get();
        if (!mesh) continue;
        // Part space to world, then world to root, so meshes on differently placed children end up
        // in one common space.
        const glm::mat4 toRootFromPart = toRoot * renderer->GetGameObject().transform.LocalToWorldMatrix();
        // Each mesh numbers its vertices from 0, so its indices are shifted past those already
        // collected: after a mesh of 8 vertices, index 2 of the next becomes 10.
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const glm::vec3& v : mesh->Vertices()) vertices.push_back(glm::vec3(toRootFromPart * glm::vec4(v, 1)));
        for (int i : mesh->AllTriangles()) indices.push_back(first + static_cast<uint32_t>(i));
    }
    if (!indices.empty()) root.AddComponent<MeshCollider>()->SetMesh(std::move(vertices), std::move(indices));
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
        // Empty slots are kept as null entries, so the position here equals the slot number and
        // indexes the parameters directly.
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
    // Calling an empty std::function throws, so it is tested first.
    const bool arrange = ArrangeMode && ArrangeMode();
    int counted = 0;
    // The count only rises in the play scene, so elsewhere the player's limit does not cut the
    // objects short unless it is zero or less. The slot bound applies in both cases.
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
        if (arrange) AddArrangeCollider(*object);
        // Ties the object back to its venue slot; skipped slots leave gaps in these numbers rather
        // than shifting them.
        object->AddComponent<Properities_FreeObject>()->arrayID = static_cast<int32_t>(objectsArrayIDs[k]);
        freeObjects.emplace_back(object);
        if (playScene) ++counted;
    }
    return root;
}

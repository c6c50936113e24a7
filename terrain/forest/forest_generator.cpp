/*
 * Scatters trees over a terrain and then shows or hides them by their distance to a viewer.
 * Generate reloads the templates through LoadObjects, derives a target count from the land above
 * water, and draws random cells until the target or the attempt limit is reached. Accepted trees
 * are appended to the list that Update walks later. Heights come from TMG, which reads the last
 * built map, so the ground has to be built before Generate runs.
 */
#include "terrain/forest/forest_generator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "terrain/forest/forest_generator_helper.h"
#include "terrain/forest/forest_slots.h"
#include "terrain/grid/tmg.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

float SlopeDegrees(const glm::vec3& n) {
    const float length = glm::length(n);
    if (length < 1e-15f) return 0.0f;
    return std::acos(std::clamp(n.y / length, -1.0f, 1.0f)) * 57.29578f;
}

}  // namespace

void ForestGenerator::LoadObjects() {
    const TerrainProperties& terrain = ForestSlots::OpenTerrain();
    treePrefabs.clear();
    prefabSlots.clear();
    treePrefabsParams = terrain.forest_prefabs_params.value_or(std::vector<PrefabParameters>{});
    if (terrain.forest_prefabs) {
        const auto& slots = *terrain.forest_prefabs;
        const size_t count = std::min<size_t>(slots.size(), TerrainPropertiesVariables::forestPrefabsCount);
        for (size_t k = 0; k < count; ++k) {
            // Slots without a template are skipped, so positions in treePrefabs drift from slot
            // numbers. With slots 0 and 2 filled, prefabSlots is {0, 2}, and template 1 finds its
            // parameters at slot 2.
            if (ObjectTemplate prefab = ForestGeneratorHelper::GetObject(slots[k], terrain.forest_color_set)) {
                treePrefabs.push_back(std::move(prefab));
                prefabSlots.push_back(k);
            }
        }
    }
    density = terrain.forest_density;
}

GameObject* ForestGenerator::Generate(const FloatMap& heightMap, const std::vector<glm::vec3>& normals,
                                      float waterLevel, int seed, bool loadAllObjects, float map_unit,
                                      const FloatMap& reversedValueMap) {
    LoadObjects();
    const int rows = heightMap.XLength();
    const int columns = heightMap.ZLength();
    long long landCells = 0;
    for (int x = 0; x < rows; ++x)
        for (int z = 0; z < columns; ++z)
            if (heightMap(x, z) > waterLevel) ++landCells;
    const long long rs = TMG::GetRs();
    // 10000 land cells at a spacing of 2 give 20000 / 100 = 200, and a density of 0.5 asks for 100
    // trees.
    const int wanted = static_cast<int>(density * (static_cast<float>(landCells * rs) / 100.0f));
    Log::Info("DRZEWA: " + FormatFloat(density) + " : " + std::to_string(landCells * rs) +
              " QUANT: " + std::to_string(wanted));
    const std::unique_ptr<ForestRandom> rng = makeRandom(seed);
    GameObject* root = GameObject::Create("Forest");
    if (treePrefabs.empty()) return root;

    const int max = ForestSlots::ForestCountMax();
    const int target = std::clamp(wanted, 0, max);
    long long attempts = 3LL * max;
    const int offX = static_cast<int>(-(static_cast<float>(TMG::GetWorldPoint(rows - 1, map_unit)) - rs) / 2.0f);
    const int offZ = static_cast<int>(-(static_cast<float>(TMG::GetWorldPoint(columns - 1, map_unit)) - rs) / 2.0f);
    const float jitter = static_cast<float>(TMG::GetBaseRs()) * 0.5f / 100.0f;
    const int mapSize = rows;
    const bool normalsFit = normals.size() == static_cast<size_t>(rows) * static_cast<size_t>(columns);
    // Rejected draws use up attempts too, so a map with hardly any suitable ground still ends the
    // loop. Trees left in the list from an earlier run count towards the target until Clear is
    // called.
    while (attempts-- > 0 && static_cast<int>(trees.size()) < target) {
        const int u = rng->Range(0, rows - 1);
        const int v = rng->Range(0, columns - 1);
        // Too near a landing slope.
        if (!reversedValueMap.Contains(u, v) || reversedValueMap(u, v) < 0.25f) continue;
        const glm::vec3 normal =
            normalsFit ? normals[static_cast<size_t>(v) * static_cast<size_t>(rows) + static_cast<size_t>(u)]
                       : glm::vec3(0.0f, 1.0f, 0.0f);
        const float slope = SlopeDegrees(normal);
        // Both offsets are drawn before the slope test, so a cell that is too steep still consumes
        // them. Moving the draws below the test would change the forest every seed gives.
        const float jx = rng->Range(-100.0f, 100.0f);
        const float jz = rng->Range(-100.0f, 100.0f);
        const float x = static_cast<float>(TMG::GetWorldPoint(u, map_unit) + offX) + jitter * jx;
        const float z = static_cast<float>(TMG::GetWorldPoint(v, map_unit) + offZ) + jitter * jz;
        // Too steep: known before the ground's exact height is looked up.
        if (!(slope < slopeThreshold)) continue;
        const glm::vec3 p = TMG::ConvertWorldPointToExactWorldMapPoint(x, z, mapSize);
        // Stricter than the land count above: shore less than 5 above the water raises the target
        // but gets no tree.
        if (!(p.y > waterLevel + 5.0f)) continue;

        const float yaw = rng->Range(-180.0f, 180.0f);
        // The default source stays below the size; the clamp also holds a replacement from
        // makeRandom to a valid index.
        const int k = std::clamp(rng->Range(0, static_cast<int>(treePrefabs.size())), 0,
                                 static_cast<int>(treePrefabs.size()) - 1);
        const size_t slot = prefabSlots[static_cast<size_t>(k)];
        const PrefabParameters parameters =
            slot < treePrefabsParams.size() ? treePrefabsParams[slot] : PrefabParameters{};
        ModelNode placement;
        placement.position = p + ForestSlots::ToVec3(parameters.position);
        placement.rotation = {parameters.rotation.x, parameters.rotation.y + yaw, parameters.rotation.z};
        // Trees only grow from their stored scale: a draw of 0.25 turns a scale of 2 into 2.5.
        const float growth = 1.0f + static_cast<float>(rng->NextDouble());
        placement.scale = growth * ForestSlots::ToVec3(parameters.scale);
        GameObject* tree = ForestSlots::SpawnTree(*treePrefabs[static_cast<size_t>(k)], root, placement);
        tree->SetActive(loadAllObjects);
        trees.emplace_back(tree);
    }
    Log::Info("FOREST DATA: COUNT: " + std::to_string(trees.size()) + " DENS: " + FormatFloat(density) +
              " NOF: " + std::to_string(target) + " MAXNOF: " + std::to_string(max));
    return root;
}

void ForestGenerator::Init(GameObject* view, float range) {
    viewer = Ref<GameObject>(view);
    viewRange = range;
}

void ForestGenerator::Update() {
    GameObject* view = viewer.Get();
    if (!view) return;
    const glm::vec3 at = view->transform.Position();
    for (const Ref<GameObject>& ref : trees) {
        GameObject* tree = ref.Get();
        if (!tree) continue;
        const glm::vec3 p = tree->transform.Position();
        const float dx = p.x - at.x, dz = p.z - at.z;
        // Squared distances on the ground plane, height ignored. With a range of 50, a tree 30 and
        // 40 away gives 2500 < 2500 and is hidden.
        tree->SetActive(dx * dx + dz * dz < viewRange * viewRange);
    }
}

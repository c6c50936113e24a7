// Area terrain/forest: the forest and the free-standing objects of a venue's terrain.
// ForestGenerator: scatters the venue's forest slots (trees and rocks) over the dry, gentle ground
// away from the landing slopes, by the venue's forest seed, and shows only the trees near the
// viewer. The terrain generator runs it once the ground exists.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/records/prefab_parameters.h"
#include "terrain/forest/forest_random.h"
#include "terrain/grid/float_map.h"
#include "terrain/objects/terrain_objects_helper.h"

#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <vector>

class GameObject;

class ForestGenerator : public Component {
public:
    std::vector<ObjectTemplate> treePrefabs;
    std::vector<PrefabParameters> treePrefabsParams;
    float density = 0.0f;
    // The steepest ground a tree stands on, in degrees.
    float slopeThreshold = 30.0f;
    float verticalOffset = 0.0f;
    std::vector<Ref<GameObject>> trees;
    // The seeded source of one generation; tests replace it with scripted draws.
    std::function<std::unique_ptr<ForestRandom>(int seed)> makeRandom = [](int seed) {
        return std::make_unique<ForestRandom>(seed);
    };
    Ref<GameObject> viewer;
    float viewRange = 0.0f;

    // `normals`: the ground mesh's vertex normals, vertex [x, z] at z × rows + x.
    GameObject* Generate(const FloatMap& heightMap, const std::vector<glm::vec3>& normals, float waterLevel, int seed,
                         bool loadAllObjects, float map_unit, const FloatMap& reversedValueMap);
    void Init(GameObject* view, float range);
    void Clear() { trees.clear(); }
    void LoadObjects();
    void Update() override;

private:
    // The forest slot each template of treePrefabs came from.
    std::vector<size_t> prefabSlots;
};

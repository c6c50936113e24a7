// FreeObjectsGenerator: the objects the hill creator placed by hand, one per filled slot, at their
// stored position, rotation and scale.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "hill/records/prefab_parameters.h"
#include "terrain/grid/float_map.h"
#include "terrain/objects/terrain_objects_helper.h"

#include <functional>
#include <vector>

class GameObject;

class FreeObjectsGenerator : public Component {
public:
    static constexpr const char* FreeObjectTag = "HC_ARRANGE_FREE_OBJECTS";

    std::vector<ObjectTemplate> objectsPrefabs;
    std::vector<int> objectsArrayIDs;
    std::vector<PrefabParameters> objectsPrefabsParams;
    std::vector<Ref<GameObject>> freeObjects;

    // Whether the creator's arrange screen is shown: its objects then get colliders to be picked
    // by. The creator installs it; without it no collider is made.
    static inline std::function<bool()> ArrangeMode;
    static void Reset() { ArrangeMode = {}; }

    GameObject* Generate(const FloatMap& heightMap);
    void LoadObjects();
    void Clear() { freeObjects.clear(); }
};

// The open venue's terrain settings, or the defaults when no venue is open, as the object
// generators read them, and the count limits the player's graphics settings put on them.
#pragma once

#include "engine/render/model_file.h"
#include "hill/records/terrain_properties.h"

namespace ForestSlots {

const TerrainProperties& OpenTerrain();
int ForestCountMax();
int FreeObjectsCountMax();
inline glm::vec3 ToVec3(const Vector3S& v) { return {v.x, v.y, v.z}; }
// The template's objects under `parent`: its first node carries the placement.
GameObject* Spawn(const ModelData& model, GameObject* parent);
// A tree's objects as Spawn makes them, its first node placed at `placement`; a tree is only ever
// seen, so headless it has no renderer.
GameObject* SpawnTree(const ModelData& model, GameObject* parent, const ModelNode& placement);

}  // namespace ForestSlots

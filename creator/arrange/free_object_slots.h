// The open venue's free-object slots as the arrange tools read and write them: a slot's object
// reference and placement, and the first slot that holds no object.
#pragma once

#include "hill/records/prefab_parameters.h"
#include "hill/records/terrain_properties.h"

#include <optional>
#include <vector>

namespace FreeObjectSlots {

// Null when no venue is open or the slot is outside its lists.
TerrainObjectSlot* Reference(int AID);
PrefabParameters* Params(int AID);
// Both parts of the empty reference; a reference stored as the empty folder alone is empty too.
bool IsEmpty(const TerrainObjectSlot& slot);
std::optional<int> FirstEmpty(const std::vector<TerrainObjectSlot>& slots);
// The first empty slot of the open venue.
std::optional<int> FirstEmpty();

}  // namespace FreeObjectSlots

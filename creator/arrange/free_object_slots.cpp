/*
 * Turns a slot number into a pointer into the open venue's optional lists of references and
 * placements, and searches the references for an empty slot. The pointers aim straight into the
 * vectors, so a write changes the venue, and none may be kept once a list is resized or another
 * venue opened.
 */
#include "creator/arrange/free_object_slots.h"

#include "hill/venue/hill_opened.h"

namespace FreeObjectSlots {
namespace {

TerrainProperties* Terrain() { return HillOpened::current_complex ? &HillOpened::current_complex->terrain : nullptr; }

template <typename T>
T* Element(std::optional<std::vector<T>>& list, int AID) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index.
    if (!list || AID < 0 || AID >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(AID)];
}

}  // namespace

TerrainObjectSlot* Reference(int AID) {
    TerrainProperties* terrain = Terrain();
    return terrain ? Element(terrain->objects_prefabs, AID) : nullptr;
}

PrefabParameters* Params(int AID) {
    TerrainProperties* terrain = Terrain();
    return terrain ? Element(terrain->objects_prefabs_params, AID) : nullptr;
}

bool IsEmpty(const TerrainObjectSlot& slot) {
    const TerrainObjectSlot empty = TerrainProperties::EmptySlot();
    if (slot.size() == 1) return slot[0] == empty[0];
    return slot == empty;
}

std::optional<int> FirstEmpty(const std::vector<TerrainObjectSlot>& slots) {
    for (size_t k = 0; k < slots.size(); ++k)
        if (IsEmpty(slots[k])) return static_cast<int>(k);
    return std::nullopt;
}

std::optional<int> FirstEmpty() {
    TerrainProperties* terrain = Terrain();
    if (!terrain || !terrain->objects_prefabs) return std::nullopt;
    return FirstEmpty(*terrain->objects_prefabs);
}

}  // namespace FreeObjectSlots

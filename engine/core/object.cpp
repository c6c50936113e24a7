#include "engine/core/object.h"

#include "engine/core/world.h"

#include <algorithm>
#include <vector>

namespace {

// Slot table behind Ref<T>: a slot's generation moves on when its object dies, so old handles
// stop resolving. Generation 0 is never used, so a default Ref reads as null.
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
std::vector<Slot> slots(1);
std::vector<uint32_t> freeSlots;
// Generations below this one were handed out while a world that has since ended was running.
uint32_t worldFirstGeneration = 1;

}  // namespace

Object::Object() {
    if (freeSlots.empty()) {
        handleIndex = static_cast<uint32_t>(slots.size());
        slots.push_back({nullptr, worldFirstGeneration});
    } else {
        handleIndex = freeSlots.back();
        freeSlots.pop_back();
    }
    slots[handleIndex].object = this;
    handleGeneration = slots[handleIndex].generation;
}

Object::~Object() {
    Slot& slot = slots[handleIndex];
    slot.object = nullptr;
    slot.generation = std::max(slot.generation + 1, worldFirstGeneration);
    freeSlots.push_back(handleIndex);
}

Object* handles::Resolve(uint32_t index, uint32_t generation) {
    if (index >= slots.size()) return nullptr;
    const Slot& slot = slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

bool handles::FromEndedWorld(uint32_t generation) { return generation != 0 && generation < worldFirstGeneration; }

void handles::EndWorld() {
    uint32_t highest = worldFirstGeneration;
    for (const Slot& slot : slots) highest = std::max(highest, slot.generation);
    // Past the last generation: let the check lapse rather than mistake new handles for old ones.
    if (highest == UINT32_MAX) {
        worldFirstGeneration = 1;
        return;
    }
    worldFirstGeneration = highest + 1;
    for (Slot& slot : slots)
        if (!slot.object) slot.generation = worldFirstGeneration;
}

void Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    World::Current().RequestDestroy(*object, delaySeconds);
}

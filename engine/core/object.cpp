#include "engine/core/object.h"

#include "engine/core/world.h"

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

} // namespace

Object::Object() {
    if (freeSlots.empty()) {
        handleIndex = static_cast<uint32_t>(slots.size());
        slots.push_back({});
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
    if (++slot.generation == 0) slot.generation = 1;
    freeSlots.push_back(handleIndex);
}

Object* handles::Resolve(uint32_t index, uint32_t generation) {
    if (index >= slots.size()) return nullptr;
    const Slot& slot = slots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

void Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    World::Current().RequestDestroy(*object, delaySeconds);
}

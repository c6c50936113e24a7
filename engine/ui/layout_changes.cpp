#include "engine/ui/layout_changes.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace {

// Only ever grows, and is only compared with earlier readings of itself: no run needs it reset.
uint64_t changes = 0;

}  // namespace

namespace LayoutChanges {

bool PlacedByGroup(const Transform& transform) {
    const Transform* parent = transform.Parent();
    if (!parent) return false;
    for (const LayoutGroup* group : parent->Owner().GetComponents<LayoutGroup>())
        if (group->Enabled()) return true;
    return false;
}

uint64_t Count() { return changes; }
void Note() { ++changes; }

void Told(const Transform& transform, bool moved) {
    // A pass puts a root canvas where the screen wants it and a group's children in their cells.
    if (!moved || transform.Owner().GetComponent<Canvas>() || PlacedByGroup(transform)) Note();
}

}  // namespace LayoutChanges

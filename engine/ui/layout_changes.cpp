#include "engine/ui/layout_changes.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"

namespace {

// Only ever grows, and is only compared with earlier readings of itself: no run needs it reset.
uint64_t changes = 0;

// A pass puts a root canvas where the screen wants it and a group's children in their cells.
bool PassUndoesMove(const Transform& transform) {
    if (transform.Owner().GetComponent<Canvas>()) return true;
    const Transform* parent = transform.Parent();
    if (!parent) return false;
    for (const LayoutGroup* group : parent->Owner().GetComponents<LayoutGroup>())
        if (group->Enabled()) return true;
    return false;
}

}  // namespace

namespace LayoutChanges {

uint64_t Count() { return changes; }
void Note() { ++changes; }

void Told(const Transform& transform, bool moved) {
    if (!moved || PassUndoesMove(transform)) Note();
}

}  // namespace LayoutChanges

// LayoutChanges: one count of every change a layout pass reads: a node's rectangle, its parents
// and sibling order, its activation, destruction and components, a layout group's settings, and
// the moves that a pass would undo (of a child of a layout group, of a root canvas). A canvas
// whose last pass changed nothing is not laid out again until the count moves, since a pass over
// an unchanged tree would leave everything where it is. Any other move, of the transform or the
// anchored position, needs no pass: the move itself is all a pass would do. A new text moves at
// most what the layout groups around it place, so it is not counted either; the UI module lays
// out just that part again (UiModule::LayOutAround).
#pragma once

#include <cstdint>

class Transform;

namespace LayoutChanges {

uint64_t Count();
void Note();
// The watcher of every UI node's transform.
void Told(const Transform& transform, bool moved);
// Whether an enabled layout group on the node's parent places it.
bool PlacedByGroup(const Transform& transform);

}  // namespace LayoutChanges

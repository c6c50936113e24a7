// LayoutChanges: one count of every change a layout pass reads: a node's rectangle, its parents
// and sibling order, its activation, destruction and components, a layout group's settings, and
// the moves that a pass would undo (of a child of a layout group, of a root canvas). A canvas
// whose last pass changed nothing is not laid out again until the count moves, since a pass over
// an unchanged tree would leave everything where it is. Any other move needs no pass: the node's
// anchored position follows the move whenever it is next read.
#pragma once

#include <cstdint>

class Transform;

namespace LayoutChanges {

uint64_t Count();
void Note();
// The watcher of every UI node's transform.
void Told(const Transform& transform, bool moved);

}  // namespace LayoutChanges

// HillGridLayout: the scrolling grid of hill items every hill list stands on: a fixed number of
// columns of the item's size, centred, growing with its rows, and filled by a PopulateGrid of the
// list's kind.
#pragma once

#include "engine/ui/ui_node.h"
#include "ui/grid/populate_grid.h"

namespace HillGridLayout {

// The grid "Grid" under a scroll view's content, `width` wide.
UiNode Build(UiNode content, PopulateGrid::PickerType type, int columns, float width, float gap);

}  // namespace HillGridLayout

/*
 * Makes a top-centred grid whose width comes from the caller and whose height starts at 0 and is
 * fitted to its rows, and gives its PopulateGrid the same column count as the layout, because the
 * fillers are counted from it.
 */
#include "ui/grid/hill_grid_layout.h"

#include "engine/ui/grid_layout_group.h"
#include "ui/grid/hill_item_template.h"

namespace HillGridLayout {

UiNode Build(UiNode content, PopulateGrid::PickerType type, int columns, float width, float gap) {
    UiNode grid = content.Grid("Grid", HillItem::CellSize, {gap, gap}).Size(width, 0);
    auto* layout = grid.Get<GridLayoutGroup>();
    layout->constraint = GridConstraint::FIXED_COLUMN_COUNT;
    layout->constraintCount = columns;
    layout->fitContent = true;
    layout->childAlignment = TextAnchor::UPPER_CENTER;
    auto* picker = grid.Object()->AddComponent<PopulateGrid>();
    picker->pick_type = type;
    picker->ItemsInSingleRow = static_cast<float>(columns);
    return grid;
}

}  // namespace HillGridLayout

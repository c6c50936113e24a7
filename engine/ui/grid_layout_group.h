// GridLayoutGroup: cells of one size, filled row by row from the upper left. The column count is
// either fixed or as many as fit the width. With `fitContent` the node takes the grids' height.
#pragma once

#include "engine/ui/layout_group.h"

enum class GridConstraint { FLEXIBLE, FIXED_COLUMN_COUNT, FIXED_ROW_COUNT };

class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    GridConstraint constraint = GridConstraint::FLEXIBLE;
    int constraintCount = 2;  // at least 1 with a fixed count

    void SetLayout() override;
    // Columns for a given number of children at the group's current width.
    int ColumnCount(int childCount) const;

protected:
    void AddSettings(std::vector<float>& settings) const override;
};

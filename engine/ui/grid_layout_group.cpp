/*
 * Places children in equal cells, row by row. A pass derives the column count from the constraint,
 * measures the block of cells, fits the node's height to it if asked, then aligns the block inside
 * the padding and hands each child to PlaceChild. Fitting comes before the node's size is read for
 * alignment, so the offset follows the new height.
 */
#include "engine/ui/grid_layout_group.h"

#include "engine/core/assert.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

int GridLayoutGroup::ColumnCount(int childCount) const {
    const int count = std::max(childCount, 1);
    SKIJUMP_ASSERT(constraint == GridConstraint::FLEXIBLE || constraintCount >= 1);
    switch (constraint) {
    case GridConstraint::FIXED_COLUMN_COUNT: return std::max(constraintCount, 1);
    case GridConstraint::FIXED_ROW_COUNT:
        // Rounds up, so the rows never exceed the fixed count: 7 children in 3 rows give (7 + 2) /
        // 3 = 3 columns.
        return (count + std::max(constraintCount, 1) - 1) / std::max(constraintCount, 1);
    case GridConstraint::FLEXIBLE: break;
    }
    // A cell and its gap take room, or no number of columns would fill the width.
    SKIJUMP_ASSERT(cellSize.x + spacing.x > 0);
    const float inner = OwnRect().Size().x - padding.left - padding.right;
    // The last column has no gap after it, so one gap is added before dividing: width 320, cells
    // of 100 and gaps of 10 give 330 / 110 = 3. A narrower node still gets 1.
    return std::max(1, int(std::floor((inner + spacing.x) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::SetLayout() {
    RectTransform& own = OwnRect();
    const auto children = LayoutChildren();
    const int count = int(children.size());
    const int columns = ColumnCount(count);
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    const int usedColumns = std::min(columns, std::max(count, 1));
    const glm::vec2 block{float(usedColumns) * cellSize.x + float(std::max(usedColumns - 1, 0)) * spacing.x,
                          float(rows) * cellSize.y + float(std::max(rows - 1, 0)) * spacing.y};
    if (fitContent) own.SetSizeWithCurrentAnchors({own.Size().x, block.y + padding.top + padding.bottom});

    const glm::vec2 area = own.Size();
    const glm::vec2 inner{area.x - padding.left - padding.right, area.y - padding.top - padding.bottom};
    // A block larger than the inner area gets offset 0 and overflows to the right and downwards.
    const glm::vec2 offset = glm::max(inner - block, glm::vec2(0)) * AlignmentFactor();
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        const glm::vec2 topLeft{padding.left + offset.x + float(column) * (cellSize.x + spacing.x),
                                padding.top + offset.y + float(row) * (cellSize.y + spacing.y)};
        PlaceChild(*children[size_t(i)], topLeft, cellSize);
    }
}

void GridLayoutGroup::AddSettings(std::vector<float>& settings) const {
    LayoutGroup::AddSettings(settings);
    settings.insert(settings.end(),
                    {cellSize.x, cellSize.y, spacing.x, spacing.y, float(constraint), float(constraintCount)});
}

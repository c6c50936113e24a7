/*
 * Builds rows of columns by casting a ray up from each column's two feet to the in-run outline and
 * shaping the top to the hits. AddColumn appends to the parent that AddColumns made, so the
 * children follow record order.
 */
#include "hill/build/columns_builder.h"

#include "hill/geometry/decoration_lines.h"
#include "hill/mesh/mesh_generator.h"

#include <algorithm>
#include <optional>

DecorationObject ColumnsBuilder::AddColumns(const HillData& hill, const std::vector<glm::vec2>& trackOutline,
                                            bool creator2D) {
    DecorationObject parent;
    parent.name = "COLUMNSPARENT";
    AddColumn(hill.column1, hill, trackOutline, creator2D, parent);
    AddColumn(hill.column2, hill, trackOutline, creator2D, parent);
    return parent;
}

void ColumnsBuilder::AddColumn(const ColumnProperties& cl, const HillData& hill,
                               const std::vector<glm::vec2>& trackOutline, bool creator2D,
                               DecorationObject& parentColumns) {
    if (cl.quantity <= 0) return;
    // At least 0.5 wide, even when pos2 lies left of pos1.
    const float w = std::clamp(cl.pos2.x - cl.pos1.x, 0.5f, 999.0f);
    const glm::vec3 off = hill.construction.GetBezierOffset(true, false);
    for (int i = 0; i < cl.quantity; ++i) {
        // The step is width plus gap: width 2 and spacing 3 shift the columns by 0, 5 and 10.
        const float c = static_cast<float>(i) * (w + cl.spacing);
        const glm::vec2 A(cl.pos1.x + c + off.x, cl.pos1.y + off.y);
        const glm::vec2 B(cl.pos2.x + c + off.x, cl.pos2.y + off.y);
        const std::optional<glm::vec2> hitA = DecorationLines::RaycastUp(trackOutline, A, RayLength);
        const std::optional<glm::vec2> hitB = DecorationLines::RaycastUp(trackOutline, B, RayLength);
        if (!hitA && !hitB) return;
        // A foot with no surface above it borrows the other foot's height, which gives that column
        // a level top.
        const float gA = hitA ? hitA->y : hitB->y;
        const float gB = hitB ? hitB->y : hitA->y;
        const float base = std::min(A.y, B.y);
        // Heights are measured from the lower foot: feet at y 1 and 3 under surfaces at 10 and 12
        // give base 1 and tops at 9 and 11.
        const std::vector<glm::vec2> outline = {{0, 0}, {0, gA - base}, {w, gB - base}, {w, 0}};
        const float t = creator2D ? 0.01f : cl.depth - 0.01f;

        DecorationObject column;
        column.name = "COLUMNA";
        column.tag = "Columns";
        column.mesh =
            MeshGenerator::CreateSimpleObject(outline, t, cl.color.Color(), MeshGenerator::TextureType::SOLID);
        column.mesh.name = column.name;
        column.localPosition = {A.x, base, creator2D ? 0.005f : -t / 2};
        parentColumns.children.push_back(std::move(column));
    }
}

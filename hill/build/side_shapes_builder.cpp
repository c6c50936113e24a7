/*
 * Builds the decoration along the sides of the in-run as a tree: a parent, one or two sides, and
 * one mesh part per section of height. AddSide cuts the in-run's line to the wanted stretch, asks
 * PositionsCount how many heights divide the side, and joins neighbouring pairs from GetPosition
 * into solids. TriangleFactor only skews the triangle kinds.
 */
#include "hill/build/side_shapes_builder.h"

#include "hill/geometry/decoration_lines.h"
#include "hill/geometry/profile_geometry.h"

#include <algorithm>
#include <cmath>

using SideShape = CreateCollider::SideShape;
using SideLineShape = CreateCollider::SideLineShape;

namespace {

bool IsTriangle(int kind) {
    return kind >= static_cast<int>(SideShape::TRIANGLES) && kind <= static_cast<int>(SideShape::TRIANGLES_DOWN_5);
}

}  // namespace

std::array<float, 2> SideShapesBuilder::GetPosition(float width, float height, int maxIndex, int index) {
    // Fewer than two positions have no sections to place.
    if (maxIndex < 2) return {0, 0};
    const int half = maxIndex / 2;
    // j climbs from 0 to the middle and back down: 0, 1, 2, 1, 0 for five positions and 0, 1, 1, 0
    // for four. For five, j / (j + 1) then gives 0, 1/2, 2/3, 1/2, 0 of the width, a bulge that
    // never reaches all of it.
    int j = index < half ? index : half + (maxIndex % 2) - 1 - (index % half);
    // With five positions the formula gives 2 for the last one, so the end is set to 0 here.
    if (index == maxIndex - 1) j = 0;
    const float y = height / static_cast<float>(maxIndex - 1) * static_cast<float>(index);
    const float z = static_cast<float>(j) / static_cast<float>(j + 1) * width;
    return {y, z};
}

// N positions bound N - 1 sections. Three rectangles need 6 positions, whose 5 sections are 3
// shapes and 2 gaps; three triangles need 4. A flat shape on a flat line gets one position and so
// no section.
int SideShapesBuilder::PositionsCount(const SideShapeProperties& side_shape) {
    const int q = std::max(1, side_shape.side_shapes_quantity);
    if (side_shape.side_shapes == static_cast<int>(SideShape::RECTANGLES)) return 2 * q;
    if (IsTriangle(side_shape.side_shapes)) return q + 1;
    if (side_shape.side_shapes == static_cast<int>(SideShape::FLAT)) {
        if (side_shape.side_shape_line == static_cast<int>(SideLineShape::FLAT)) return 1;
        return std::max(2, side_shape.side_shapes_quantity);
    }
    return q;
}

float SideShapesBuilder::TriangleFactor(SideShape kind) {
    switch (kind) {
    case SideShape::TRIANGLES: return 0.5f;
    case SideShape::TRIANGLES_UP: return 0;
    case SideShape::TRIANGLES_UP_2: return -0.5f;
    case SideShape::TRIANGLES_UP_3: return -1;
    case SideShape::TRIANGLES_UP_4: return -2;
    case SideShape::TRIANGLES_UP_5: return -4;
    case SideShape::TRIANGLES_DOWN: return 2;
    case SideShape::TRIANGLES_DOWN_2: return 3;
    case SideShape::TRIANGLES_DOWN_3: return 4.5f;
    case SideShape::TRIANGLES_DOWN_4: return 6.75f;
    case SideShape::TRIANGLES_DOWN_5: return 10.125f;
    default: return 0;
    }
}

std::optional<DecorationObject> SideShapesBuilder::AddSide(const SideShapeProperties& side_shape, int index,
                                                           const InRunGeometry& inRun, float depth, bool creator2D,
                                                           TransparencyBudget* budget) {
    if (creator2D || side_shape.enabled == 0) return std::nullopt;
    const int N = PositionsCount(side_shape);
    const bool flatLine = side_shape.side_shape_line == static_cast<int>(SideLineShape::FLAT);
    const bool single =
        side_shape.side_shapes == static_cast<int>(SideShape::FLAT) && !flatLine && side_shape.side_shapes_quantity < 2;
    const float H = inRun.IRD.heightSaved * side_shape.height_start;
    const float w = side_shape.side_shapes_depth * 0.25f;
    // A small shift per index keeps decorations laid over each other from sharing a surface.
    const float s = static_cast<float>(index) * 0.001f;

    std::vector<glm::vec3> L = ProfileGeometry::CutLimitLengthBetween(
        Operations::OffsetVector(inRun.InRunLongWithTop, {s, s, 0}), side_shape.offset_start, side_shape.offset_end);
    L = DecorationLines::AddAlongLength(L, Axis::Y, side_shape.position_y_start, side_shape.position_y_end);
    L = DecorationLines::AddAlongLength(L, Axis::Z, side_shape.position_z_start, side_shape.position_z_end);
    const std::vector<glm::vec3> R = Operations::ReverseVector(L);

    DecorationObject side;
    side.name = "SIDE";
    side.tag = "Side";
    // A line cut down to fewer than two points gives a side without parts, but the parent is still
    // returned.
    for (int k = 0; k + 1 < N && L.size() >= 2; ++k) {
        auto [yA, zA] = GetPosition(w, H, N, k);
        auto [yB, zB] = GetPosition(w, H, N, k + 1);
        if (flatLine) zA = zB = 0;
        if (single) zA = zB = side_shape.depth_end;
        float c = 0;
        if (side_shape.side_shapes == static_cast<int>(SideShape::RECTANGLES)) {
            // The gaps between the rectangles.
            if (k % 2 == 1) continue;
            zA += w;
            zB += w;
        } else if (IsTriangle(side_shape.side_shapes)) {
            // Half of c is taken off the upper edge of the outer face below. For a section 2 high,
            // TRIANGLES gives c = 1 and lowers it by 0.5; TRIANGLES_DOWN gives c = 4 and lowers it
            // by 2, level with the lower edge.
            c = TriangleFactor(static_cast<SideShape>(side_shape.side_shapes)) * std::abs(yA - yB);
            zA += w;
        }
        yA -= side_shape.position_y_start;
        yB -= side_shape.position_y_start;
        const std::vector<glm::vec3> LA = Operations::OffsetVector(L, {0, -yA, -zA});
        const std::vector<glm::vec3> RB = Operations::OffsetVector(R, {0, -yB, -zB});
        const std::vector<glm::vec3> outline1 = Operations::MergeVectors(
            {Operations::OffsetVector(
                 DecorationLines::AddAlongLength(LA, Axis::Z, -side_shape.depth_start, -side_shape.depth_end),
                 {0, -c / 2, 0}),
             DecorationLines::AddAlongLength(RB, Axis::Z, -side_shape.depth_end, -side_shape.depth_start)});
        // Adding zA and zB back cancels the bulge, so this face stays 0.01 from the line while the
        // other one stands out.
        const std::vector<glm::vec3> outline2 = Operations::MergeVectors(
            {Operations::OffsetVector(LA, {0, 0, zA + 0.01f}), Operations::OffsetVector(RB, {0, 0, zB + 0.01f})});

        DecorationObject part;
        part.name = "SIDEpart";
        part.tag = "Side";
        part.mesh = MeshGenerator::CreateObject(outline1, outline2, side_shape.color.Color(),
                                                static_cast<MeshGenerator::TextureType>(side_shape.material), true,
                                                true, false, std::nullopt, budget);
        part.mesh.name = part.name;
        part.localPosition = {0, 0, -depth / 2};
        side.children.push_back(std::move(part));
    }

    DecorationObject parent;
    parent.name = "SIDE PARENT";
    // A value of 0 gives both sides, 2 only the mirrored one and any other only the first. The
    // first is copied in before the scale changes, so the mirroring does not reach it.
    if (side_shape.side != 2) parent.children.push_back(side);
    if (side_shape.side == 0 || side_shape.side == 2) {
        side.localScale = {1, 1, -1};
        parent.children.push_back(std::move(side));
    }
    return parent;
}

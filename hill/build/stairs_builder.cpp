/*
 * Builds a staircase mesh from a stretch of the in-run line. AddStairs cuts the stretch out,
 * GetStairs turns it into a zigzag of treads and risers, and that zigzag is shifted and doubled
 * into an outline whose copy, one stairs' depth away, forms the other side. The mesh hangs under
 * one parent, plain, mirrored or both.
 */
#include "hill/build/stairs_builder.h"

#include "hill/geometry/decoration_lines.h"
#include "hill/geometry/profile_geometry.h"

std::vector<glm::vec3> StairsBuilder::GetStairs(const std::vector<glm::vec3>& input, float height) {
    const float total = ProfileGeometry::GetLineTotalDistance(input);
    std::vector<glm::vec3> points;
    for (int i = 0; i < MaxStepPoints; ++i) {
        const float length = static_cast<float>(i) * height;
        if (length > total) break;
        points.push_back(ProfileGeometry::GetPointAtLength(input, length).point);
    }
    std::vector<glm::vec3> result;
    for (size_t i = 0; i < points.size(); ++i) {
        result.push_back(points[i]);
        if (i + 1 < points.size()) result.push_back(points[i] + glm::vec3(height, 0, 0));
    }
    return result;
}

std::optional<DecorationObject> StairsBuilder::AddStairs(const StairsProperties& stairs, const InRunGeometry& inRun,
                                                         float depth, bool creator2D, TransparencyBudget* budget) {
    if (creator2D || stairs.enabled == 0) return std::nullopt;
    const std::vector<glm::vec3> line =
        ProfileGeometry::CutLimitLengthBetween(inRun.InRun, stairs.offset_start, stairs.offset_end);
    std::vector<glm::vec3> steps = GetStairs(line, stairs.height_start);
    if (steps.size() < 2) return std::nullopt;
    steps = DecorationLines::AddAlongLength(steps, Axis::Y, stairs.position_y_start, stairs.position_y_end);
    const float h = depth / 2;
    // With depth 4, position 0 and a stairs' depth of 1, the steps lie at z 1 and outline2 at 2,
    // before the 0.001 shift.
    steps = DecorationLines::AddAlongLength(steps, Axis::Z, h * (1 + stairs.position_z_start) - stairs.depth_start,
                                            h * (1 + stairs.position_z_end) - stairs.depth_start);
    std::vector<glm::vec3> lower = steps;
    // Type 1 gives the stairs a body: at height 0.4 the underside lies 0.4 back and 0.5 down. For
    // other types both runs coincide and the outline encloses no area.
    if (stairs.type == 1) {
        lower = Operations::OffsetVector(lower, {-stairs.height_start, -1.25f * stairs.height_start, 0});
    }
    steps = Operations::OffsetVector(steps, {0, 0, -0.001f});
    lower = Operations::OffsetVector(lower, {0, 0, -0.001f});

    const std::vector<glm::vec3> outline1 = Operations::MergeVectors({lower, Operations::ReverseVector(steps)});
    const std::vector<glm::vec3> outline2 = Operations::OffsetVector(outline1, {0, 0, stairs.depth_start});
    DecorationObject built;
    built.tag = "Stairs";
    built.mesh = MeshGenerator::CreateObject(outline1, outline2, stairs.color.Color(),
                                             static_cast<MeshGenerator::TextureType>(stairs.material), false, false,
                                             true, std::nullopt, budget);
    built.localPosition = {0, 0.0001f, 0};

    DecorationObject parent;
    parent.name = "STAIRS PARENT";
    auto mirrored = [](DecorationObject object) {
        object.name = "STAIRS2";
        object.mesh.name = object.name;
        object.localScale = {1, 1, -1};
        return object;
    };
    if (stairs.side == 2) {
        parent.children.push_back(mirrored(std::move(built)));
    } else {
        built.name = "STAIRS1";
        built.mesh.name = built.name;
        // Copied, not moved, because side 0 still needs the mesh for the mirrored twin.
        parent.children.push_back(built);
        if (stairs.side == 0) parent.children.push_back(mirrored(std::move(built)));
    }
    return parent;
}

/*
 * Samples a hill's addition profile into a dense line, then closes a thinned copy of it into an
 * outline and gives each outline point a depth from the landing slope. The slope geometry must
 * therefore be built first.
 */
#include "hill/geometry/addition_geometry.h"

#include "hill/build/bezier_collider_2d.h"
#include "hill/build/create_collider_helper.h"
#include "hill/geometry/operations.h"

AdditionGeometry AdditionGeometry::Build(const HillData& hill, const SlopeGeometry& slope, bool is_hill_to_play,
                                         int colliderPointsQuantity) {
    AdditionGeometry g;
    const HillConstruction& c = hill.construction;
    if (!c.bezier_addition_v) return g;
    const std::optional<std::vector<glm::vec2>> line =
        BezierCollider2D::GenerateBezierStatic(*c.bezier_addition_v, c.GetBezierOffset(true, false));
    // A single point makes no edge, so the result stays invalid and empty.
    if (!line || line->size() < 2) return g;
    g.isValid = true;
    g.line = *line;
    g.outline = GetAddition(CreateColliderHelper::BLReduction(g.line, is_hill_to_play, 1, colliderPointsQuantity));
    g.AdditionWhole = Operations::Vec2ToVec3Array(g.outline);
    for (glm::vec3& p : g.AdditionWhole) p.z = slope.GetSlopeDepthOnPoint(p);
    return g;
}

// Needs at least one point. The points (0, 5), (4, 3) give (0, 2), (0, 5), (4, 3), (4, 0).
std::vector<glm::vec2> AdditionGeometry::GetAddition(const std::vector<glm::vec2>& points) {
    std::vector<glm::vec2> output;
    output.reserve(points.size() + 2);
    output.emplace_back(points.front().x, points.front().y - 3);
    output.insert(output.end(), points.begin(), points.end());
    output.emplace_back(points.back().x, points.back().y - 3);
    return output;
}
